# Runs one scenario: `virav --headless` on NAME.script, its standard output compared with NAME.expected.
#
#   cmake -DVIRAV=... -DSCRIPT=NAME.script -DEXPECTED=NAME.expected -DSAMPLE_DATA=<sample tree>
#         -DWORK_DIR=<scratch folder> -P run_scenario.cmake
#
# The `#!` lines of the script (see README.md) add arguments, set the expected exit status or change a fresh
# copy of the sample tree. With the environment variable VIRAV_UPDATE_SCENARIOS=1 the output is written to
# NAME.expected instead of being compared: for a new scenario, or after a deliberate change, and always
# read through before it is kept.
cmake_minimum_required(VERSION 3.25)

foreach(required VIRAV SCRIPT EXPECTED SAMPLE_DATA WORK_DIR)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "run_scenario.cmake needs -D${required}=...")
    endif()
endforeach()

# \r \n \t \\ and \xHH (a byte, for the Windows-1252 texts of the data files) in a directive's text.
function(unescape text result)
    set(out "")
    set(rest "${text}")
    while(rest MATCHES "^([^\\\\]*)\\\\(.)(.*)$")
        set(before "${CMAKE_MATCH_1}")
        set(code "${CMAKE_MATCH_2}")
        set(rest "${CMAKE_MATCH_3}")
        string(APPEND out "${before}")
        if(code STREQUAL "r")
            string(APPEND out "\r")
        elseif(code STREQUAL "n")
            string(APPEND out "\n")
        elseif(code STREQUAL "t")
            string(APPEND out "\t")
        elseif(code STREQUAL "\\")
            string(APPEND out "\\")
        elseif(code STREQUAL "x" AND rest MATCHES "^([0-9A-Fa-f][0-9A-Fa-f])(.*)$")
            set(rest "${CMAKE_MATCH_2}")
            math(EXPR byte "0x${CMAKE_MATCH_1}")
            if(byte EQUAL 0)
                message(FATAL_ERROR "${SCRIPT}: \\x00 cannot be written")
            endif()
            string(ASCII ${byte} character)
            string(APPEND out "${character}")
        else()
            message(FATAL_ERROR "${SCRIPT}: unknown escape \\${code} in \"${text}\"")
        endif()
    endwhile()
    string(APPEND out "${rest}")
    set(${result} "${out}" PARENT_SCOPE)
endfunction()

# A path inside the data tree, given relative to its root with '/'.
function(checked_data_path path result)
    if(path STREQUAL "" OR IS_ABSOLUTE "${path}" OR path MATCHES "(^|/)\\.\\.(/|$)")
        message(FATAL_ERROR "${SCRIPT}: \"${path}\" is not a path inside the data tree")
    endif()
    set(${result} "${path}" PARENT_SCOPE)
endfunction()

# PATH and TEXT of a `remove` or `write` directive, PATH in double quotes where it has blanks. CMake's match
# variables are cleared by every failed match, so each form is tried on its own.
function(split_directive line verb path_result text_result)
    set(prefix "^#![ \t]*${verb}[ \t]+")
    if(line MATCHES "${prefix}\"([^\"]*)\"(.*)$")
        set(path "${CMAKE_MATCH_1}")
        set(text "${CMAKE_MATCH_2}")
    elseif(line MATCHES "${prefix}([^ \t\"]+)(.*)$")
        set(path "${CMAKE_MATCH_1}")
        set(text "${CMAKE_MATCH_2}")
    else()
        message(FATAL_ERROR "${SCRIPT}: \"${line}\" needs a path")
    endif()
    checked_data_path("${path}" path)
    string(REGEX REPLACE "^[ \t]" "" text "${text}")
    set(${path_result} "${path}" PARENT_SCOPE)
    set(${text_result} "${text}" PARENT_SCOPE)
endfunction()

# The rest of a directive line as a path of the data tree: trailing blanks dropped, double quotes removed.
function(rest_as_path text result)
    string(REGEX REPLACE "[ \t]+$" "" text "${text}")
    string(REGEX REPLACE "^\"(.*)\"$" "\\1" text "${text}")
    checked_data_path("${text}" text)
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

function(require_existing root path verb)
    if(NOT EXISTS "${root}/${path}")
        message(FATAL_ERROR "${SCRIPT}: #! ${verb} ${path}: there is no such file or folder")
    endif()
endfunction()

# A `remove`, `write` or `rename` directive applied to the tree at `root` (only checked when `root` is empty);
# false in `applied` for any other line.
function(apply_change line root applied)
    set(${applied} TRUE PARENT_SCOPE)
    if(line MATCHES "^#![ \t]*remove[ \t]")
        # The whole rest of the line is the path.
        string(REGEX REPLACE "^#![ \t]*remove[ \t]+" "" path "${line}")
        rest_as_path("${path}" path)
        if(NOT root STREQUAL "")
            require_existing("${root}" "${path}" remove)
            file(REMOVE_RECURSE "${root}/${path}")
        endif()
    elseif(line MATCHES "^#![ \t]*write[ \t]")
        split_directive("${line}" write path text)
        unescape("${text}" text)
        if(NOT root STREQUAL "")
            file(WRITE "${root}/${path}" "${text}")
        endif()
    elseif(line MATCHES "^#![ \t]*rename[ \t]")
        # The second path is the rest of the line, in double quotes where it has blanks.
        split_directive("${line}" rename from to)
        rest_as_path("${to}" to)
        if(NOT root STREQUAL "")
            require_existing("${root}" "${from}" rename)
            file(RENAME "${root}/${from}" "${root}/${to}")
        endif()
    else()
        set(${applied} FALSE PARENT_SCOPE)
    endif()
endfunction()

# The script's directives. A CMake list splits at semicolons outside square brackets only, so semicolons are
# escaped and brackets stand in as placeholders while the lines are in lists: a lone "[" in a comment would
# otherwise join every line after it into one. `restore_brackets` puts them back where a line is used.
set(open_bracket "<virav-open-bracket>")
set(close_bracket "<virav-close-bracket>")
macro(restore_brackets variable)
    string(REPLACE "${open_bracket}" "[" ${variable} "${${variable}}")
    string(REPLACE "${close_bracket}" "]" ${variable} "${${variable}}")
endmacro()
file(READ "${SCRIPT}" script_text)
string(REPLACE ";" "\\;" script_text "${script_text}")
string(REPLACE "[" "${open_bracket}" script_text "${script_text}")
string(REPLACE "]" "${close_bracket}" script_text "${script_text}")
string(REPLACE "\n" ";" script_lines "${script_text}")
set(directives "")
foreach(line IN LISTS script_lines)
    string(REGEX REPLACE "\r$" "" line "${line}")
    if(line MATCHES "^#!")
        string(REPLACE ";" "\\;" line "${line}")
        list(APPEND directives "${line}")
    endif()
endforeach()

# First the arguments and the exit status, checking every directive; the tree changes come after the copy.
set(extra_arguments "")
set(expected_status 0)
set(changes_tree FALSE)
foreach(line IN LISTS directives)
    restore_brackets(line)
    if(line MATCHES "^#![ \t]*args[ \t]+(.*)$")
        separate_arguments(arguments UNIX_COMMAND "${CMAKE_MATCH_1}")
        list(APPEND extra_arguments ${arguments})
    elseif(line MATCHES "^#![ \t]*exit[ \t]+([0-9]+)[ \t]*$")
        set(expected_status ${CMAKE_MATCH_1})
    else()
        apply_change("${line}" "" known)
        if(NOT known)
            message(FATAL_ERROR "${SCRIPT}: unknown directive \"${line}\"")
        endif()
        set(changes_tree TRUE)
    endif()
endforeach()

# The sample tree as built, or a fresh copy of it with the script's changes in their order.
# Two test runs on the same build at once would share the copy: the lock makes the second wait.
set(data_root "${SAMPLE_DATA}")
if(changes_tree)
    file(MAKE_DIRECTORY "${WORK_DIR}")
    file(LOCK "${WORK_DIR}/run.lock" GUARD PROCESS TIMEOUT 600)
    set(data_root "${WORK_DIR}/data")
    file(REMOVE_RECURSE "${data_root}")
    file(MAKE_DIRECTORY "${data_root}")
    file(COPY "${SAMPLE_DATA}/" DESTINATION "${data_root}")
    foreach(line IN LISTS directives)
        restore_brackets(line)
        apply_change("${line}" "${data_root}" known)
    endforeach()
endif()

execute_process(
    COMMAND "${VIRAV}" --headless --script "${SCRIPT}" --data-root "${data_root}" ${extra_arguments}
    OUTPUT_VARIABLE actual
    ERROR_VARIABLE errors
    RESULT_VARIABLE status
)

# Both the output and the exit status are checked, and every difference is reported.
set(failures "")
if(NOT "${status}" STREQUAL "${expected_status}")
    string(APPEND failures "virav ended with status ${status}, expected ${expected_status}.\n${errors}\n")
endif()
if("$ENV{VIRAV_UPDATE_SCENARIOS}" STREQUAL "1" AND NOT NO_UPDATE)
    file(WRITE "${EXPECTED}" "${actual}")
    message(STATUS "wrote ${EXPECTED}")
elseif(NOT EXISTS "${EXPECTED}")
    string(APPEND failures "${EXPECTED} does not exist. The output was:\n${actual}\n"
                         "Run with VIRAV_UPDATE_SCENARIOS=1 to write it, then read it through.\n")
else()
    file(READ "${EXPECTED}" expected)
    if(NOT "${actual}" STREQUAL "${expected}")
        file(MAKE_DIRECTORY "${WORK_DIR}")
        set(actual_file "${WORK_DIR}/actual.jsonl")
        file(WRITE "${actual_file}" "${actual}")
        find_program(DIFF diff)
        if(DIFF)
            execute_process(COMMAND "${DIFF}" -u "${EXPECTED}" "${actual_file}" OUTPUT_VARIABLE difference)
            string(APPEND failures "The output differs from ${EXPECTED}:\n${difference}\n")
        else()
            string(APPEND failures "The output differs from ${EXPECTED}.\nExpected:\n${expected}\nActual:\n${actual}\n")
        endif()
    endif()
endif()

# Plain message() keeps the diff as it is; FATAL_ERROR would reflow it.
if(NOT failures STREQUAL "")
    message("${failures}")
    message(FATAL_ERROR "The scenario ${SCRIPT} failed.")
endif()
