# Read by cpack as the package is made. The package depends on the libraries
# the program links dynamically, and recommends the ones only the modules need
# besides (SDL2 and the C++ runtime for the window, libical for an import):
# without them the program runs in the terminal, headless and for --agenda and
# --ics, and only the window or an import cannot start.
# dpkg-shlibdeps names the packages and their least versions.
cmake_policy(SET CMP0057 NEW)

if(NOT CPACK_PACKAGE_CONTACT)
    message(FATAL_ERROR "The package needs a maintainer: configure with "
        "-DDAYWISE_MAINTAINER=\"Name <address>\", or set DEBFULLNAME and DEBEMAIL")
endif()

# The packages a file links, as a Depends field: "libc6 (>= 2.36), ...".
function(daywise_library_packages file result)
    set(work ${CPACK_PACKAGE_DIRECTORY}/shlibdeps)
    # dpkg-shlibdeps runs in a package's source tree, which it finds by its control file.
    file(MAKE_DIRECTORY ${work}/debian)
    file(TOUCH ${work}/debian/control)
    execute_process(COMMAND dpkg-shlibdeps -O ${file} WORKING_DIRECTORY ${work}
        OUTPUT_VARIABLE field ERROR_VARIABLE errors RESULT_VARIABLE status OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "dpkg-shlibdeps cannot name the libraries of ${file}: ${errors}")
    endif()
    string(REGEX REPLACE "^shlibs:Depends=" "" field "${field}")
    set(${result} "${field}" PARENT_SCOPE)
endfunction()

daywise_library_packages(${CPACK_DAYWISE_PROGRAM} depends)
set(moduleNeeds "")
foreach(module IN LISTS CPACK_DAYWISE_MODULES)
    daywise_library_packages(${module} needs)
    list(APPEND moduleNeeds "${needs}")
endforeach()
list(JOIN moduleNeeds ", " moduleNeeds)

string(REPLACE ", " ";" dependsList "${depends}")
set(dependedOn "")
foreach(entry IN LISTS dependsList)
    string(REGEX MATCH "^[^ ]+" package "${entry}")
    list(APPEND dependedOn "${package}")
endforeach()
string(REPLACE ", " ";" moduleList "${moduleNeeds}")
set(recommends "")
set(recommended "")
foreach(entry IN LISTS moduleList)
    string(REGEX MATCH "^[^ ]+" package "${entry}")
    if(NOT package IN_LIST dependedOn AND NOT package IN_LIST recommended)
        list(APPEND recommends "${entry}")
        list(APPEND recommended "${package}")
    endif()
endforeach()
list(JOIN recommends ", " recommends)

set(CPACK_DEBIAN_PACKAGE_DEPENDS "${depends}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${recommends}")
