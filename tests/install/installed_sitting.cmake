# The installed program, given no --data-root, sits a script on the sample tree installed with it exactly as
# the build's program sits it on the build's tree, and decodes a figure with the system's Qt:
#
#   cmake -DINSTALLED=<root>/usr/bin/virav -DBUILT=<build>/app/virav -DSAMPLE_DATA=<build's sample tree>
#         -DSCRIPT=<script> -DARGUMENTS=<argument;...> -P installed_sitting.cmake
cmake_minimum_required(VERSION 3.25)

foreach(program INSTALLED BUILT)
    if(program STREQUAL "BUILT")
        set(data_root --data-root ${SAMPLE_DATA})
    endif()
    execute_process(
        COMMAND ${${program}} --headless --script ${SCRIPT} ${ARGUMENTS} ${data_root}
        RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
        message(FATAL_ERROR "${${program}} ended with status ${status}:\n${errors}\n${output}")
    endif()
    set(${program}_output "${output}")
endforeach()

if(NOT INSTALLED_output STREQUAL BUILT_output)
    message(FATAL_ERROR "the installed program wrote\n${INSTALLED_output}\nwhere the build's wrote\n${BUILT_output}")
endif()
if(NOT INSTALLED_output MATCHES "\"picture\": \\[[1-9][0-9]*, [1-9][0-9]*\\]")
    message(FATAL_ERROR "the script showed no figure:\n${INSTALLED_output}")
endif()
