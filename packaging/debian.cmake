# The Debian package of daywise, made by `cpack -G DEB` in a build tree
# (tools/package): the program in /usr/bin, the window and iCalendar modules
# and the holder the window starts text programs through in /usr/lib/daywise,
# the manual page, the desktop entry and its icon, and in /usr/share/doc/daywise
# the copyright file and the changelog. The installed programs are stripped: no
# debugging symbols go into the package.
include(GNUInstallDirs)

# Who the package names as its maintainer, "Name <address>". By default the
# builder as Debian's own tools name them (DEBFULLNAME and DEBEMAIL), else the
# git identity of the source tree.
if(NOT DEFINED CACHE{DAYWISE_MAINTAINER})
    set(maintainer "")
    if(DEFINED ENV{DEBEMAIL} AND "$ENV{DEBEMAIL}" MATCHES "<")
        set(maintainer "$ENV{DEBEMAIL}")
    elseif(DEFINED ENV{DEBEMAIL} AND DEFINED ENV{DEBFULLNAME})
        set(maintainer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
    else()
        execute_process(COMMAND git config user.name WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE name OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        execute_process(COMMAND git config user.email WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
            OUTPUT_VARIABLE address OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
        if(name AND address)
            set(maintainer "${name} <${address}>")
        endif()
    endif()
    # A machine that knows no builder (a fresh one, CI) still makes a package,
    # under an address of the reserved .invalid domain that cannot be anyone's.
    if(NOT maintainer)
        set(maintainer "Unknown builder <unknown@builder.invalid>")
        message(STATUS "The package names no maintainer: set DAYWISE_MAINTAINER, or DEBFULLNAME and DEBEMAIL")
    endif()
    set(DAYWISE_MAINTAINER "${maintainer}" CACHE STRING "The Debian package's maintainer, \"Name <address>\"")
endif()

# The changelog of a native package, dated by the last commit of the tree
# (so that the package is the same whenever it is made), else by the build.
execute_process(COMMAND git log -1 --format=%cD WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE DAYWISE_CHANGE_DATE OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT DAYWISE_CHANGE_DATE)
    string(TIMESTAMP DAYWISE_CHANGE_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
endif()
set(DAYWISE_VERSION ${PROJECT_VERSION})
set(changelog ${PROJECT_BINARY_DIR}/packaging/changelog)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${changelog} @ONLY)
add_custom_command(OUTPUT ${changelog}.gz
    COMMAND gzip -9nc ${changelog} > ${changelog}.gz
    DEPENDS ${changelog})
add_custom_target(changelog ALL DEPENDS ${changelog}.gz)
set(documents ${CMAKE_INSTALL_DATADIR}/doc/daywise)
install(FILES ${changelog}.gz ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${documents})
install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME daywise)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME daywise)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${DAYWISE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "keyboard-driven desk calendar, appointment keeper and program launcher")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "daywise shows a 20-week calendar strip and the appointments of the shown
day, keeps appointments and a launcher list of up to nine programs in plain
text files of the current directory, and runs in a terminal, in a window
(SDL2) or headless. --agenda prints the appointments of the coming days.")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The dependencies are found when the package is made, from the built files.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/debian_dependencies.cmake)
set(CPACK_DAYWISE_PROGRAM ${PROJECT_BINARY_DIR}/src/daywise)
set(CPACK_DAYWISE_MODULES ${PROJECT_BINARY_DIR}/src/daywise-window.so ${PROJECT_BINARY_DIR}/src/daywise-ical.so)
include(CPack)
