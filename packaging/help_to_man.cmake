# Writes the manual page of a program from its own --help text, so that the two never say different things:
#
#   cmake -DPROGRAM=<executable> -DNAME=virav -DVERSION=0.1 -DOUTPUT=virav.1 [-DSEE_ALSO=virav-bank(1)]
#         -P help_to_man.cmake
#
# The help text follows a few conventions, and any line that fits none of them is kept as running text:
#   - the first line is "NAME - what the program does" (the NAME section);
#   - a line at the margin ending in a colon is a heading ("Usage:" becomes SYNOPSIS, "Options:" OPTIONS);
#   - under "Usage:" each indented line is one form of the command line;
#   - elsewhere a line indented by two blanks starts an item, its term followed either by two or more blanks and
#     the start of its description, or by lines indented deeper that hold the description;
#   - text at the margin is a paragraph; the first after the usage lines starts the DESCRIPTION section.
cmake_minimum_required(VERSION 3.25)

foreach(required PROGRAM NAME VERSION OUTPUT)
    if(NOT DEFINED ${required})
        message(FATAL_ERROR "help_to_man.cmake needs -D${required}=...")
    endif()
endforeach()

execute_process(COMMAND ${PROGRAM} --help
    RESULT_VARIABLE status OUTPUT_VARIABLE help ERROR_VARIABLE errors)
if(NOT status EQUAL 0 OR NOT errors STREQUAL "")
    message(FATAL_ERROR "${PROGRAM} --help ended with status ${status}:\n${errors}")
endif()

# Roff reads a backslash as an escape, a leading dot or quote as a request, and a plain "-" as a hyphen that
# would not survive being copied back into a terminal.
function(roff_text text result)
    string(REPLACE "\\" "\\e" text "${text}")
    string(REPLACE "-" "\\-" text "${text}")
    if(text MATCHES "^[.']")
        set(text "\\&${text}")
    endif()
    set(${result} "${text}" PARENT_SCOPE)
endfunction()

string(TOUPPER "${NAME}" title)
set(page ".TH \"${title}\" 1 \"\" \"Virav ${VERSION}\" \"User Commands\"\n.nh\n")

include(${CMAKE_CURRENT_LIST_DIR}/pop_line.cmake)
pop_line(help first)
if(NOT first MATCHES "^${NAME} - (.+)$")
    message(FATAL_ERROR "the first line of ${NAME} --help must be \"${NAME} - what it does\", not \"${first}\"")
endif()
roff_text("${CMAKE_MATCH_1}" summary)
string(APPEND page ".SH NAME\n${NAME} \\- ${summary}\n")

set(section "")
# Whether the last line of text went into a paragraph at the margin, which the next such line continues.
set(in_paragraph FALSE)
while(NOT help STREQUAL "")
    pop_line(help line)
    string(REGEX REPLACE "[ \t]+$" "" line "${line}")
    if(line STREQUAL "")
        set(in_paragraph FALSE)
    elseif(line MATCHES "^([A-Za-z][A-Za-z ]*):$")
        string(TOUPPER "${CMAKE_MATCH_1}" section)
        if(section STREQUAL "USAGE")
            set(section "SYNOPSIS")
        endif()
        string(APPEND page ".SH ${section}\n")
        set(in_paragraph FALSE)
    elseif(section STREQUAL "SYNOPSIS" AND line MATCHES "^ +${NAME}( .*)?$")
        roff_text("${CMAKE_MATCH_1}" arguments)
        string(APPEND page "\\fB${NAME}\\fR${arguments}\n.br\n")
    elseif(line MATCHES "^  ([^ ]+( [^ ]+)*)(  +(.*))?$")
        set(description "${CMAKE_MATCH_4}")
        roff_text("${CMAKE_MATCH_1}" term)
        string(APPEND page ".TP\n\\fB${term}\\fR\n")
        if(NOT description STREQUAL "")
            roff_text("${description}" description)
            string(APPEND page "${description}\n")
        endif()
        set(in_paragraph FALSE)
    elseif(line MATCHES "^ +(.*)$")
        roff_text("${CMAKE_MATCH_1}" continued)
        string(APPEND page "${continued}\n")
    else()
        if(section STREQUAL "SYNOPSIS" OR section STREQUAL "")
            set(section "DESCRIPTION")
            string(APPEND page ".SH DESCRIPTION\n")
        elseif(NOT in_paragraph)
            string(APPEND page ".PP\n")
        endif()
        set(in_paragraph TRUE)
        roff_text("${line}" text)
        string(APPEND page "${text}\n")
    endif()
endwhile()

if(DEFINED SEE_ALSO AND NOT SEE_ALSO STREQUAL "")
    string(REPLACE ";" ", " see_also "${SEE_ALSO}")
    roff_text("${see_also}" see_also)
    string(APPEND page ".SH SEE ALSO\n${see_also}\n")
endif()

file(WRITE "${OUTPUT}" "${page}")
