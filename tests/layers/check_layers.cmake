# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Fails when a source file includes a header of a layer above its own.
cmake_minimum_required(VERSION 3.20)
# Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake
set(allowed_language language)
set(allowed_number number language)
set(allowed_io io number language)
set(allowed_console console io number language)
set(allowed_screens screens console io number language)
set(allowed_exercises exercises console io number language)
set(allowed_dialogue dialogue screens exercises console io number language)
set(allowed_web web dialogue)

set(violations "")
foreach(layer language number io console screens exercises dialogue web)
  file(GLOB files ${SOURCE_DIR}/${layer}/*.h ${SOURCE_DIR}/${layer}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"[a-z_]+/")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([a-z_]+)/.*" "\\1" target "${line}")
      if(NOT target IN_LIST allowed_${layer})
        list(APPEND violations "${file}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  list(JOIN violations "\n" report)
  message(FATAL_ERROR "includes that point up a layer:\n${report}")
endif()
