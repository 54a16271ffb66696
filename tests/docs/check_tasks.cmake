# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Fails when the documents and build.sh disagree on the tasks: every task
# that build.sh's list names is shown as `sh build.sh TASK` in the README or
# in docs/, and every `sh build.sh WORD` they show is a task.
cmake_minimum_required(VERSION 3.20)
# Run as: cmake -DROOT=<the tree> -P check_tasks.cmake
file(STRINGS ${ROOT}/build.sh listed REGEX "^#   [a-z0-9-]+ ")
set(tasks "")
foreach(line ${listed})
  string(REGEX REPLACE "^#   ([a-z0-9-]+) .*" "\\1" task "${line}")
  list(APPEND tasks ${task})
endforeach()
if(NOT tasks)
  message(FATAL_ERROR "build.sh lists no task")
endif()

file(GLOB documents ${ROOT}/README.md ${ROOT}/docs/*.md)
set(text "")
foreach(document ${documents})
  file(READ ${document} content)
  string(APPEND text "${content}\n")
endforeach()
# A line break may fall between `sh build.sh` and the task.
string(REGEX REPLACE "[ \t\r\n]+" " " text "${text}")

set(problems "")
string(REGEX MATCHALL "sh build\\.sh [a-z0-9-]+" shown "${text}")
set(documented "")
foreach(use ${shown})
  string(REPLACE "sh build.sh " "" task "${use}")
  list(APPEND documented ${task})
  if(NOT task IN_LIST tasks)
    list(APPEND problems "the documents show `${use}`, which build.sh does not list")
  endif()
endforeach()
foreach(task ${tasks})
  if(NOT task IN_LIST documented)
    list(APPEND problems "no document shows `sh build.sh ${task}`")
  endif()
endforeach()

if(problems)
  list(REMOVE_DUPLICATES problems)
  list(JOIN problems "\n" report)
  message(FATAL_ERROR "${report}")
endif()
