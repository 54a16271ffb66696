# Renders the manual page with every groff warning enabled and fails on any
# warning, and checks that its title line names the project's version.
# cmake -DPAGE=doc/velmora.1 -DVERSION=1.0 -P check_man_page.cmake
file(STRINGS "${PAGE}" title REGEX "^\\.TH ")
if(NOT title MATCHES "\"velmora ${VERSION}\"")
  message(FATAL_ERROR "the .TH line does not name velmora ${VERSION}: ${title}")
endif()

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
