# pop_line(TEXT LINE): moves the first line of the text in variable TEXT, without its line end, to variable
# LINE. Texts are walked this way rather than as CMake lists, which would split them at every semicolon and
# join them again across an unmatched square bracket.
macro(pop_line text line)
    string(FIND "${${text}}" "\n" pop_line_end)
    if(pop_line_end EQUAL -1)
        set(${line} "${${text}}")
        set(${text} "")
    else()
        string(SUBSTRING "${${text}}" 0 ${pop_line_end} ${line})
        math(EXPR pop_line_end "${pop_line_end} + 1")
        string(SUBSTRING "${${text}}" ${pop_line_end} -1 ${text})
    endif()
endmacro()
