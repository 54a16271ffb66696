# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Runs the velmora binary with one set of arguments and checks its exit
# status, standard output and standard error.
# cmake -DVELMORA=path -DVERSION=1.1.0 -DCASE=help|version|unknown_argument|seed_errors|sheet_errors|write_error
#       [-DEMULATOR=wine] -P check_command_line.cmake

# Runs velmora with ARGN; sets status, out and err in the caller.
function(run_velmora)
  # Windows has no /dev/null; its null device is NUL.
  if(CMAKE_HOST_WIN32)
    set(null NUL)
  else()
    set(null /dev/null)
  endif()
  execute_process(COMMAND ${EMULATOR} "${VELMORA}" ${ARGN} INPUT_FILE ${null}
                  RESULT_VARIABLE result OUTPUT_VARIABLE stdout ERROR_VARIABLE stderr)
  set(status "${result}" PARENT_SCOPE)
  set(out "${stdout}" PARENT_SCOPE)
  set(err "${stderr}" PARENT_SCOPE)
endfunction()

function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}: expected [${expected}], got [${actual}]")
  endif()
endfunction()

# A usage error: status 2, nothing on standard output, one line on standard
# error that names the offending argument and points to --help.
function(expect_usage_error offending)
  run_velmora(${ARGN})
  expect("status of velmora ${ARGN}" "${status}" 2)
  expect("output of velmora ${ARGN}" "${out}" "")
  string(FIND "${err}" "'${offending}'" named)
  string(REGEX MATCHALL "\n" line_ends "${err}")
  list(LENGTH line_ends lines)
  if(named EQUAL -1 OR NOT err MATCHES "--help" OR NOT lines EQUAL 1 OR NOT err MATCHES "\n$")
    message(FATAL_ERROR "velmora ${ARGN}: expected one line naming '${offending}' "
      "and --help on standard error, got [${err}]")
  endif()
endfunction()

if(CASE STREQUAL "help")
  run_velmora(--help)
  expect("status" "${status}" 0)
  expect("standard error" "${err}" "")
  # The usage, its options, examples that the system's shell runs (on Windows
  # in both cmd and PowerShell: no printf, no <, the program named with .\)
  # and all three exit statuses.
  if(VELMORA MATCHES "\\.exe$")
    set(examples "\n  type risposte.txt \\| \\.\\\\velmora\\.exe --echo > esempio\\.txt\n"
                 "\n  \\.\\\\velmora\\.exe --seed=2026\n"
                 "\n  \\.\\\\velmora\\.exe --scheda=12 --seed=7 > scheda-7\\.txt\n")
    set(foreign "printf|velmora <|\n  velmora ")
  else()
    set(examples "\n  printf '1\\\\n1\\\\n8\\\\n-5\\\\n4\\\\n' \\| velmora --echo > esempio\\.txt\n"
                 "\n  velmora --seed=2026\n"
                 "\n  velmora --scheda=12 --seed=7 > scheda-7\\.txt\n")
    set(foreign "velmora\\.exe|type ")
  endif()
  if(out MATCHES "${foreign}")
    message(FATAL_ERROR "--help shows [${CMAKE_MATCH_0}], which this system's shell lacks:\n${out}")
  endif()
  foreach(part "^Uso: velmora \\[--echo\\] \\[--seed=N\\] \\[--punteggio\\]\n"
               "\n     velmora --scheda\\[=K\\] \\[--seed=N\\]\n" "input standard" "\n  --echo "
               "\n  --seed=N " "\n  --punteggio\n" "\n  --scheda\\[=K\\]\n" ${examples}
               "\n  --help "
               "\n  --version " "\n  0 " "\n  1 " "\n  2 " "\n$")
    if(NOT out MATCHES "${part}")
      message(FATAL_ERROR "--help output lacks [${part}]:\n${out}")
    endif()
  endforeach()
elseif(CASE STREQUAL "version")
  run_velmora(--version)
  expect("status" "${status}" 0)
  # GNU's form: the name and version, the copyright, then the licence.
  string(CONCAT version_text "velmora ${VERSION}\n"
    "Copyright (C) 2026 The Velmora developers\n"
    "Licenza MIT: e' software libero, senza ALCUNA GARANZIA.\n")
  expect("output" "${out}" "${version_text}")
  expect("standard error" "${err}" "")
elseif(CASE STREQUAL "unknown_argument")
  expect_usage_error(foo foo)
  expect_usage_error(-h -h)
  expect_usage_error(--helpme --helpme)
  # A valid option does not excuse what comes after it.
  expect_usage_error(extra --help extra)
  expect_usage_error(--verbose --version --verbose)
elseif(CASE STREQUAL "seed_errors")
  # The seed is 32 bits without a sign, written out after an equals sign.
  foreach(wrong --seed=x --seed=-1 --seed=4294967296 --seed= --seed=12x --seed=+3 --seed)
    expect_usage_error(${wrong} ${wrong})
  endforeach()
  expect_usage_error(--seed --echo --seed)
elseif(CASE STREQUAL "sheet_errors")
  # A sheet holds 1 to 100 exercises, and is written, never read: no --echo.
  foreach(wrong --scheda=0 --scheda=101 --scheda=-3 --scheda=+5 --scheda= --scheda=x
                --scheda=4294967306)
    expect_usage_error(${wrong} ${wrong})
  endforeach()
  expect_usage_error(--echo --scheda --echo)
  expect_usage_error(--echo --echo --scheda=5 --seed=1)
  # Nor is it answered: there is nothing to score.
  expect_usage_error(--punteggio --scheda --punteggio)
  expect_usage_error(--punteggio --seed=3 --punteggio --scheda=5)
elseif(CASE STREQUAL "write_error")
  if(NOT EXISTS /dev/full OR EMULATOR)
    message("SKIPPED: no /dev/full to fail a write, or a binary for another system")
    return()
  endif()
  execute_process(COMMAND "${VELMORA}" --help OUTPUT_FILE /dev/full
                  RESULT_VARIABLE status ERROR_VARIABLE err)
  expect("status of velmora --help >/dev/full" "${status}" 2)
  if(NOT err MATCHES "^velmora: errore di scrittura sull'output standard: [^\n]+\n$")
    message(FATAL_ERROR "expected one line about the failed write, got [${err}]")
  endif()
else()
  message(FATAL_ERROR "unknown case ${CASE}")
endif()
