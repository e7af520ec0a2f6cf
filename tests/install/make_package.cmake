# Makes the Debian package of the build as it stands and unpacks it into a scratch root, as dpkg would install
# it there:
#
#   cmake -DCPACK=<cpack> -DBUILD_DIR=<build> -DWORK_DIR=<scratch folder> -P make_package.cmake
#
# leaves the package as WORK_DIR/virav.deb and its files under WORK_DIR/root.
cmake_minimum_required(VERSION 3.25)

foreach(required CPACK BUILD_DIR WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "make_package.cmake needs -D${required}=...")
    endif()
endforeach()

file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
    COMMAND ${CPACK} --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}/cpack
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
file(GLOB packages ${WORK_DIR}/cpack/*.deb)
list(LENGTH packages count)
if(NOT status EQUAL 0 OR NOT count EQUAL 1)
    message(FATAL_ERROR "cpack ended with status ${status} and made ${count} packages:\n${output}")
endif()
file(RENAME ${packages} ${WORK_DIR}/virav.deb)
# CPack's own staging copy of the tree is not needed any more.
file(REMOVE_RECURSE ${WORK_DIR}/cpack)

execute_process(
    COMMAND dpkg -x ${WORK_DIR}/virav.deb ${WORK_DIR}/root
    RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg -x ended with status ${status}:\n${errors}")
endif()
