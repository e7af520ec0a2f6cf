# The manual page renders without a warning and says all that PROGRAM --help says, line by line (headings
# apart, which the page names its own way):
#
#   cmake -DPROGRAM=<executable> -DPAGE=<page.1> -P check_manual_page.cmake
#
# Ends with status 77, which the test reads as skipped, where groff is not installed.
cmake_minimum_required(VERSION 3.25)

find_program(groff groff)
if(NOT groff)
    message("groff is not installed: the manual page is not rendered")
    cmake_language(EXIT 77)
endif()

# Plain text, without the overstrikes or escape sequences that draw bold and underlined words.
execute_process(
    COMMAND ${groff} -man -Tascii -ww -P-cbou ${PAGE}
    RESULT_VARIABLE status OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "groff ended with status ${status}:\n${warnings}")
endif()
execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help)

# Lines are broken and spaced differently on the page, so both are compared as words separated by one blank.
function(single_spaced text result)
    string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")
    string(STRIP "${text}" text)
    set(${result} "${text}" PARENT_SCOPE)
endfunction()
single_spaced("${page}" page_words)

include(${CMAKE_CURRENT_LIST_DIR}/../../packaging/pop_line.cmake)
while(NOT help STREQUAL "")
    pop_line(help line)
    if(line MATCHES "^([A-Za-z][A-Za-z ]*):$")
        string(TOUPPER "${CMAKE_MATCH_1}" section)
        if(section STREQUAL "USAGE")
            set(section SYNOPSIS)
        endif()
        if(NOT page MATCHES "\n${section}\n")
            message(FATAL_ERROR "the page has no section ${section} for the heading \"${line}\":\n${page}")
        endif()
        continue()
    endif()
    single_spaced("${line}" words)
    string(FIND "${page_words}" "${words}" found)
    if(found EQUAL -1)
        message(FATAL_ERROR "the page lacks the --help line \"${line}\":\n${page}")
    endif()
endwhile()
