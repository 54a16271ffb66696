# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# velmora.exe introduces itself: a version resource (product, version,
# copyright, a description in Italian) compiled by windres, and the page's
# icon, drawn from web/page/icon.svg at build time with rsvg-convert and
# packed by icotool. Without those two tools the program gets the version
# resource alone; a release build has them (install-deps windows).
enable_language(RC)
find_program(VELMORA_RSVG_CONVERT rsvg-convert)
find_program(VELMORA_ICOTOOL icotool)
mark_as_advanced(VELMORA_RSVG_CONVERT VELMORA_ICOTOOL)

set(resources ${CMAKE_BINARY_DIR}/windows)
set(VELMORA_ICON_LINE "")
if(VELMORA_RSVG_CONVERT AND VELMORA_ICOTOOL)
  set(svg ${PROJECT_SOURCE_DIR}/web/page/icon.svg)
  set(small_pngs)
  foreach(size 16 24 32 48 64)
    list(APPEND small_pngs ${resources}/icon-${size}.png)
  endforeach()
  # The sizes Explorer shows; 256 px is stored as PNG, as Windows expects.
  add_custom_command(
    OUTPUT ${resources}/velmora.ico
    COMMAND ${VELMORA_RSVG_CONVERT} -w 16 -h 16 -o ${resources}/icon-16.png ${svg}
    COMMAND ${VELMORA_RSVG_CONVERT} -w 24 -h 24 -o ${resources}/icon-24.png ${svg}
    COMMAND ${VELMORA_RSVG_CONVERT} -w 32 -h 32 -o ${resources}/icon-32.png ${svg}
    COMMAND ${VELMORA_RSVG_CONVERT} -w 48 -h 48 -o ${resources}/icon-48.png ${svg}
    COMMAND ${VELMORA_RSVG_CONVERT} -w 64 -h 64 -o ${resources}/icon-64.png ${svg}
    COMMAND ${VELMORA_RSVG_CONVERT} -w 256 -h 256 -o ${resources}/icon-256.png ${svg}
    COMMAND ${VELMORA_ICOTOOL} -c -o ${resources}/velmora.ico ${small_pngs}
            -r ${resources}/icon-256.png
    DEPENDS ${svg} VERBATIM)
  set(VELMORA_ICON_LINE "1 ICON \"${resources}/velmora.ico\"")
  set_source_files_properties(${resources}/velmora.rc PROPERTIES
                              OBJECT_DEPENDS ${resources}/velmora.ico)
else()
  message(STATUS "rsvg-convert or icotool not found: velmora.exe gets no icon")
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/windows/velmora.rc.in ${resources}/velmora.rc @ONLY)
target_sources(velmora PRIVATE ${resources}/velmora.rc)
