# The main window (Qt 6 Widgets), included by shell/CMakeLists.txt when
# STROFIK_WINDOW is ON. Qt is used by these targets only.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

add_library(strofik_okno STATIC
  glowne.cpp
  okno_kartka.cpp
  okno_tekst.cpp
  okno_zapis.cpp
  okno_uruchom.cpp
  zasoby/zasoby.qrc)
set_target_properties(strofik_okno PROPERTIES AUTOMOC ON AUTORCC ON)
target_link_libraries(strofik_okno PUBLIC strofik_shell Qt6::Widgets)
target_link_libraries(strofik PRIVATE strofik_okno)

# Draws the window with two stanzas into a picture (scripts/screenshot).
add_executable(strofik_zrzut okno_zrzut.cpp)
target_link_libraries(strofik_zrzut PRIVATE strofik_okno)

include(GNUInstallDirs)
install(TARGETS strofik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES zasoby/strofik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES zasoby/strofik.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps)
