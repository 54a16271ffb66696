# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The manual pages as installed: each source page under manual/ with the
# project's version in its title line, compressed the way Debian wants
# (gzip -9n, so the archive holds no name or time of the build).

find_program(VELMORA_GZIP gzip)
mark_as_advanced(VELMORA_GZIP)
set(VELMORA_MAN_PAGES)

# velmora_man_page(SOURCE DESTINATION): manual/SOURCE to the man tree's DESTINATION.
function(velmora_man_page source destination)
  set(page ${CMAKE_BINARY_DIR}/man/${source})
  file(READ ${PROJECT_SOURCE_DIR}/manual/${source} text)
  string(REGEX REPLACE "\n(\\.TH [^\n\"]*)\"Velmora\"" "\n\\1\"velmora ${PROJECT_VERSION}\""
         text "${text}")
  file(CONFIGURE OUTPUT ${page} CONTENT "${text}" @ONLY)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY
               CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/manual/${source})
  set(VELMORA_MAN_PAGES ${VELMORA_MAN_PAGES} ${page} PARENT_SCOPE)

  if(VELMORA_GZIP AND NOT WIN32)
    add_custom_command(OUTPUT ${page}.gz
                       COMMAND ${VELMORA_GZIP} -9 -n -k -f ${page}
                       DEPENDS ${page} VERBATIM)
    string(MAKE_C_IDENTIFIER "man_${source}" target)
    add_custom_target(${target} ALL DEPENDS ${page}.gz)
    install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${destination})
  else()
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/${destination})
  endif()
endfunction()

velmora_man_page(velmora.1 man1)
velmora_man_page(it/velmora.1 it/man1)
