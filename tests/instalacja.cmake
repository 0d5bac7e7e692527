# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into a fresh prefix and checks that the data folder holds
# default.slk and every dictionary of slowniki/, byte for byte.
# cmake -DBUDOWA=<build dir> -DZRODLA=<source dir> -DCEL=<prefix> -DDANE=<data dir> -P instalacja.cmake
file(REMOVE_RECURSE ${CEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUDOWA} --prefix ${CEL}
                RESULT_VARIABLE wynik OUTPUT_QUIET)
if(NOT wynik EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${wynik}")
endif()
file(GLOB slowniki ${ZRODLA}/slowniki/*.slk)
list(LENGTH slowniki ile)
if(ile EQUAL 0)
  message(FATAL_ERROR "no dictionaries in ${ZRODLA}/slowniki")
endif()
foreach(plik IN ITEMS ${ZRODLA}/default.slk ${slowniki})
  get_filename_component(nazwa ${plik} NAME)
  set(zainstalowany ${CEL}/${DANE}/strofik/${nazwa})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${plik} ${zainstalowany}
                  RESULT_VARIABLE rozne)
  if(NOT rozne EQUAL 0)
    message(FATAL_ERROR "${zainstalowany} is missing or differs from ${plik}")
  endif()
endforeach()
