# SPDX-License-Identifier: GPL-3.0-or-later
# The main window (Qt 6 Widgets), included by shell/CMakeLists.txt when
# STROFIK_WINDOW is ON. Qt is used by these targets only.
#
# The program itself links no Qt: the window is a module (strofik-okno.so)
# that the program opens only when a display is there. The module holds the
# window's code alone; the core and the console side of the shell that it
# calls are the executable's, which links them whole and exports them.
find_package(Qt6 REQUIRED COMPONENTS Widgets)
include(GNUInstallDirs)

# The window's code, for the module and for the programs that link it
# directly (its tests, its benchmark, the screenshot tool).
add_library(strofik_okno OBJECT
  glowne.cpp
  okno_kartka.cpp
  okno_tekst.cpp
  okno_tlumaczenia.cpp
  okno_zapis.cpp
  okno_dane.cpp
  zasoby/zasoby.qrc)
set_target_properties(strofik_okno PROPERTIES AUTOMOC ON AUTORCC ON POSITION_INDEPENDENT_CODE ON)
target_link_libraries(strofik_okno PUBLIC strofik_shell Qt6::Widgets)
# The dictionary dialog looks for the installed data folder beside the program.
file(RELATIVE_PATH kDaneWzglednie ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_DATADIR}/strofik)
set_source_files_properties(okno_dane.cpp PROPERTIES
  COMPILE_DEFINITIONS STROFIK_DANE_WZGLEDNIE="${kDaneWzglednie}")

add_library(strofik_okno_modul MODULE okno_uruchom.cpp $<TARGET_OBJECTS:strofik_okno>)
set_target_properties(strofik_okno_modul PROPERTIES
  OUTPUT_NAME strofik-okno PREFIX ""
  LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
  CXX_VISIBILITY_PRESET hidden)
target_link_libraries(strofik_okno_modul PRIVATE Qt6::Widgets)

# Where the installed program finds the module, relative to itself.
file(RELATIVE_PATH kModulWzgledem ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBDIR}/strofik)
target_sources(strofik PRIVATE okno_ladowanie.cpp)
target_compile_definitions(strofik PRIVATE
  STROFIK_MODUL_OKNA="strofik-okno.so"
  STROFIK_MODUL_WZGLEDNIE="${kModulWzgledem}")
target_sources(strofik PRIVATE $<TARGET_OBJECTS:strofik_shell> $<TARGET_OBJECTS:strofik_core>)
target_link_libraries(strofik PRIVATE strofik_shell ${CMAKE_DL_LIBS})
set_target_properties(strofik PROPERTIES ENABLE_EXPORTS ON)
add_dependencies(strofik strofik_okno_modul)

# Draws the window with two stanzas into a picture (scripts/screenshot).
add_executable(strofik_zrzut okno_zrzut.cpp)
target_link_libraries(strofik_zrzut PRIVATE strofik_okno)

install(TARGETS strofik_okno_modul LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/strofik)
