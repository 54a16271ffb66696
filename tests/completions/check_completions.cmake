# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Checks the shells' completions against the options velmora --help lists:
# each completion offers every one of them, bash's completes them as a user
# sees it (all of them after --, --seed= without the space, nothing after
# the = of a number), and the zsh and fish files parse where those shells
# are installed.
# cmake -DVELMORA=path [-DEMULATOR=qemu-aarch64] -DCOMPLETIONS=dir -P check_completions.cmake
cmake_minimum_required(VERSION 3.20)
execute_process(COMMAND ${EMULATOR} "${VELMORA}" --help OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "velmora --help: status ${status}")
endif()
# The options section lists one option a line: "  --seed=N   ...".
string(REGEX MATCHALL "\n  --[a-z]+=?" listed "${help}")
set(options)
foreach(option IN LISTS listed)
  string(STRIP "${option}" option)
  list(APPEND options "${option}")
endforeach()
if(NOT "--help" IN_LIST options OR NOT "--seed=" IN_LIST options)
  message(FATAL_ERROR "no options found in velmora --help:\n${help}")
endif()

file(READ ${COMPLETIONS}/velmora.bash bash)
file(READ ${COMPLETIONS}/_velmora zsh)
file(READ ${COMPLETIONS}/velmora.fish fish)
foreach(option IN LISTS options)
  string(REGEX REPLACE "^--|=$" "" name "${option}")
  # The lines that offer it, not a comment that names it.
  if(NOT bash MATCHES "\n  local options=\\([^)\n]*${option}[ )]")
    message(FATAL_ERROR "velmora.bash does not offer ${option}")
  endif()
  if(NOT zsh MATCHES "\n  '[^'\n]*${option}[-=\\[]")
    message(FATAL_ERROR "_velmora does not offer ${option}")
  endif()
  if(NOT fish MATCHES "\ncomplete -c velmora -l ${name} ")
    message(FATAL_ERROR "velmora.fish does not offer ${option}")
  endif()
endforeach()

find_program(BASH bash)
if(BASH)
  string(REPLACE ";" " " all "${options}")
  # line typed so far | expected offers
  foreach(case "velmora --|${all}" "velmora --se|--seed=" "velmora --sc|--scheda" "velmora --seed=12|"
               "velmora --echo --v|--version" "velmora x|" "velmora --li|--lingua="
               "velmora --lingua=|it en" "velmora --lingua=e|en")
    string(REPLACE "|" ";" case "${case}")
    list(GET case 0 line)
    list(GET case 1 expected)
    execute_process(
      COMMAND ${BASH} -c "source \"$1\"; COMP_LINE=\"$2\"; COMP_POINT=\${#COMP_LINE}; _velmora; \
printf '%s' \"\${COMPREPLY[*]}\"" check ${COMPLETIONS}/velmora.bash "${line}"
      OUTPUT_VARIABLE offered RESULT_VARIABLE status)
    if(NOT status EQUAL 0 OR NOT offered STREQUAL expected)
      message(FATAL_ERROR "bash, after '${line}': offered [${offered}], expected [${expected}]")
    endif()
  endforeach()
endif()
foreach(shell zsh fish)
  find_program(${shell}_program ${shell})
  if(${shell}_program)
    set(file velmora.fish)
    if(shell STREQUAL zsh)
      set(file _velmora)
    endif()
    execute_process(COMMAND ${${shell}_program} -n ${COMPLETIONS}/${file} RESULT_VARIABLE status
                    ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "${shell} -n ${file}: ${errors}")
    endif()
  else()
    message(STATUS "${shell} is not installed: ${shell}'s completion not parsed")
  endif()
endforeach()
