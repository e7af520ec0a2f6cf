# The installed tree holds what a desktop expects where it looks for it, and the bitmap icon is 48 px square:
#
#   cmake -DROOT=<installation prefix> -DFILES=<path;...> -DICON=<path of the 48 px icon> -P check_layout.cmake
cmake_minimum_required(VERSION 3.25)

set(missing "")
foreach(path IN LISTS FILES ICON)
    if(NOT EXISTS ${ROOT}/${path})
        list(APPEND missing ${path})
    endif()
endforeach()
if(missing)
    file(GLOB_RECURSE installed RELATIVE ${ROOT} ${ROOT}/*)
    list(FILTER installed EXCLUDE REGEX "/sample-data/")
    list(JOIN installed "\n" installed)
    list(JOIN missing "\n" missing)
    message(FATAL_ERROR "missing under ${ROOT}:\n${missing}\n\ninstalled (less the sample tree):\n${installed}")
endif()

# A PNG file opens with its 8-byte signature and the IHDR chunk, whose first fields are the width and height.
file(READ ${ROOT}/${ICON} header LIMIT 24 HEX)
if(NOT header STREQUAL "89504e470d0a1a0a0000000d494844520000003000000030")
    message(FATAL_ERROR "${ICON} is not a 48x48 PNG image (header ${header})")
endif()
