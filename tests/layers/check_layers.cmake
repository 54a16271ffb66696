# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Fails when a source file includes a header of a layer above its own. Every
# quoted include counts: one with a folder names that layer; one without is a
# header beside the file (its own layer) or at the top of the tree (the
# command line, with main: the top layer).
cmake_minimum_required(VERSION 3.20)
# Run as: cmake -DSOURCE_DIR=<src> -P check_layers.cmake
set(allowed_language language)
set(allowed_number number language)
set(allowed_io io number language)
set(allowed_console console io number language)
set(allowed_screens screens console io number language)
set(allowed_exercises exercises console io number language)
set(allowed_dialogue dialogue screens exercises console io number language)
set(allowed_top top dialogue screens exercises console io number language)
set(allowed_web web top dialogue screens exercises console io number language)

# Sets `out` to the layer that `header`, included from a file in `folder`
# (a layer's folder, or SOURCE_DIR for the top), belongs to.
function(layer_of header folder layer out)
  if(header MATCHES "^([a-z_]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(EXISTS ${folder}/${header})
    set(${out} ${layer} PARENT_SCOPE)
  else()
    set(${out} top PARENT_SCOPE)
  endif()
endfunction()

set(violations "")
foreach(layer language number io console screens exercises dialogue web top)
  if(layer STREQUAL top)
    set(folder ${SOURCE_DIR})
  else()
    set(folder ${SOURCE_DIR}/${layer})
  endif()
  file(GLOB files ${folder}/*.h ${folder}/*.cpp)
  foreach(file ${files})
    file(STRINGS ${file} includes REGEX "^#include \"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]*)\".*" "\\1" header "${line}")
      layer_of(${header} ${folder} ${layer} target)
      if(NOT target IN_LIST allowed_${layer})
        file(RELATIVE_PATH name ${SOURCE_DIR} ${file})
        list(APPEND violations "  ${name}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()

# Each line indented, so that CMake prints it as it stands instead of wrapping
# it at a blank when the tree's path is long.
if(violations)
  list(JOIN violations "\n" report)
  message(FATAL_ERROR "includes that point up a layer:\n${report}")
endif()
