# A copy of the installed program moved under another root looks for the sample tree beside itself there,
# neither at the prefix it was built for nor in the build it came from:
#
#   cmake -DINSTALLED=<root>/usr/bin/virav -DBINDIR=bin -DSAMPLE_DIR=share/virav/sample-data
#         -DWORK_DIR=<scratch folder> -P moved_copy.cmake
cmake_minimum_required(VERSION 3.25)

set(moved ${WORK_DIR}/moved)
file(REMOVE_RECURSE ${moved})
file(COPY ${INSTALLED} DESTINATION ${moved}/${BINDIR})
get_filename_component(name ${INSTALLED} NAME)
execute_process(
    COMMAND ${moved}/${BINDIR}/${name} --headless --script -
    INPUT_FILE /dev/null
    RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
set(expected "the data root ${moved}/${SAMPLE_DIR} is not a folder")
string(FIND "${errors}" "${expected}" found)
if(NOT status EQUAL 2 OR found EQUAL -1)
    message(FATAL_ERROR "expected status 2 and \"${expected}\", got status ${status}:\n${errors}")
endif()
file(REMOVE_RECURSE ${moved})
