# The package declares what the program needs: at least the packages in REQUIRED, and nothing that is not a
# package installed on this machine, where the same program runs.
#
#   cmake -DPACKAGE=virav.deb -DREQUIRED=<package;...> -P check_depends.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(
    COMMAND dpkg-deb --field ${PACKAGE} Depends
    RESULT_VARIABLE status OUTPUT_VARIABLE depends ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-deb ended with status ${status}:\n${errors}")
endif()

# "libc6 (>= 2.34), libqt6core6 (>= 6.4.0) | other": the first package of each entry, without its version.
string(REPLACE "," ";" entries "${depends}")
set(declared "")
foreach(entry IN LISTS entries)
    string(REGEX REPLACE "[|(].*$" "" name "${entry}")
    string(STRIP "${name}" name)
    execute_process(
        COMMAND dpkg-query --show --showformat=\${Status} ${name}
        OUTPUT_VARIABLE installed ERROR_QUIET)
    if(NOT installed STREQUAL "install ok installed")
        message(FATAL_ERROR "the package depends on ${name}, which is not a package installed here:\n${depends}")
    endif()
    list(APPEND declared ${name})
endforeach()

foreach(name IN LISTS REQUIRED)
    if(NOT name IN_LIST declared)
        message(FATAL_ERROR "the package does not depend on ${name}:\n${depends}")
    endif()
endforeach()
message(STATUS "Depends: ${depends}")
