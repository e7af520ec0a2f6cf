# Read by cpack before it makes a package: the Debian package declares the shared libraries its programs link,
# as dpkg-shlibdeps finds them in the two executables and the modules of the build. CPack's own
# CPACK_DEBIAN_PACKAGE_SHLIBDEPS would first run `file` on every installed file to find the executables, which
# for the three thousand files of the sample tree took minutes.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()

include(${CPACK_VIRAV_EXECUTABLES_FILE})
# dpkg-shlibdeps runs in a source package's folder; an empty control file is all it reads there.
set(folder ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps)
file(REMOVE_RECURSE ${folder})
file(WRITE ${folder}/debian/control "")
execute_process(
    COMMAND dpkg-shlibdeps --ignore-missing-info -O ${VIRAV_PACKAGED_EXECUTABLES}
    WORKING_DIRECTORY ${folder}
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors OUTPUT_STRIP_TRAILING_WHITESPACE)
file(REMOVE_RECURSE ${folder})
if(NOT status EQUAL 0 OR NOT output MATCHES "^shlibs:Depends=(.+)$")
    message(FATAL_ERROR "dpkg-shlibdeps ended with status ${status}:\n${errors}\n${output}")
endif()
string(JOIN ", " CPACK_DEBIAN_PACKAGE_DEPENDS ${CPACK_DEBIAN_PACKAGE_DEPENDS} "${CMAKE_MATCH_1}")
