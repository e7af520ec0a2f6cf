# Runs COMMAND with ARGUMENTS (a list) and fails unless it exits with EXPECTED and, when OUTPUT_MATCHES is
# given, its standard output matches that regular expression. ctest alone can only tell zero from non-zero.
execute_process(
    COMMAND ${COMMAND} ${ARGUMENTS}
    RESULT_VARIABLE result
    OUTPUT_VARIABLE output
    ERROR_VARIABLE errors
)
if(NOT result STREQUAL EXPECTED)
    message(FATAL_ERROR "exit code ${result}, expected ${EXPECTED}\nstdout:\n${output}\nstderr:\n${errors}")
endif()
if(DEFINED OUTPUT_MATCHES AND NOT output MATCHES "${OUTPUT_MATCHES}")
    message(FATAL_ERROR "stdout does not match \"${OUTPUT_MATCHES}\":\n${output}")
endif()
