# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Renders a manual page with every groff warning enabled and fails on any
# warning; checks that its title line names the project's version, that it
# has each section (in the order given) and that its options section
# documents each option.
# cmake -DPAGE=build/man/velmora.1 -DVERSION=1.1.0 "-DSECTIONS=NAME|SYNOPSIS|..."
#       "-DOPTIONS=--help|--version" -P check_man_page.cmake
file(STRINGS "${PAGE}" title REGEX "^\\.TH ")
if(NOT title MATCHES "\"velmora ${VERSION}\"")
  message(FATAL_ERROR "the .TH line does not name velmora ${VERSION}: ${title}")
endif()

# The section headings, unquoted, in the page's order.
file(STRINGS "${PAGE}" heading_lines REGEX "^\\.SH ")
set(headings)
foreach(line IN LISTS heading_lines)
  string(REGEX REPLACE "^\\.SH +\"?([^\"]*)\"? *$" "\\1" heading "${line}")
  list(APPEND headings "${heading}")
endforeach()
string(REPLACE "|" ";" sections "${SECTIONS}")
set(previous -1)
foreach(section IN LISTS sections)
  list(FIND headings "${section}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${PAGE} has no ${section} section; it has: ${headings}")
  elseif(at LESS previous)
    message(FATAL_ERROR "${PAGE}: ${section} comes too early; sections: ${headings}")
  endif()
  set(previous ${at})
endforeach()

# The options section runs from the third expected heading to the next one.
list(GET sections 3 options_heading)
file(READ "${PAGE}" text)
string(REGEX MATCH "\n\\.SH \"?${options_heading}\"?\n.*" options_text "${text}")
string(REGEX REPLACE "^\n[^\n]*\n" "" options_text "${options_text}")
string(REGEX REPLACE "\n\\.SH .*" "" options_text "${options_text}")
string(REPLACE "\\-" "-" options_text "${options_text}")
string(REPLACE "|" ";" options "${OPTIONS}")
foreach(option IN LISTS options)
  string(FIND "${options_text}" "\n.B ${option}" plain)
  string(FIND "${options_text}" "\n.BI ${option}" with_argument)
  if(plain EQUAL -1 AND with_argument EQUAL -1)
    message(FATAL_ERROR "${PAGE} does not document ${option} under ${options_heading}")
  endif()
endforeach()

find_program(GROFF groff)
if(NOT GROFF)
  message("SKIPPED: groff is not installed, so the page was not rendered")
  return()
endif()
execute_process(COMMAND "${GROFF}" -man -ww -z "${PAGE}"
                RESULT_VARIABLE status ERROR_VARIABLE warnings)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff -man -ww -z ${PAGE} (status ${status}):\n${warnings}")
endif()
