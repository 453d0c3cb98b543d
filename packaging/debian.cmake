# The Debian package of daywise, made by `cpack -G DEB` in a build tree
# (tools/package): the program in /usr/bin, the window and iCalendar modules
# and the holder the window starts text programs through in /usr/lib/daywise,
# the manual page, the desktop entry and its icon.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME daywise)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "daywise developers <daywise@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven desk calendar, appointment keeper and program launcher")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "daywise shows a 20-week calendar strip and the appointments of the shown
day, keeps appointments and a launcher list of up to nine programs in plain
text files of the current directory, and runs in a terminal, in a window
(SDL2) or headless. --agenda prints the appointments of the coming days.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The dependencies are found when the package is made, from the built files.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/debian_dependencies.cmake)
set(CPACK_DAYWISE_PROGRAM ${PROJECT_BINARY_DIR}/src/daywise)
set(CPACK_DAYWISE_MODULES ${PROJECT_BINARY_DIR}/src/daywise-window.so ${PROJECT_BINARY_DIR}/src/daywise-ical.so)
include(CPack)
