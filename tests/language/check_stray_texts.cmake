# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Fails when a string literal with a letter in it lies outside the language
# catalogues (src/language/): every word Velmora says must be there, in each
# language, or --lingua=en would print it in Italian. The options' own names
# are the same in every language, and so are the few messages below and the
# bindings' names given to binding_order::requireInnermost, which report a
# fault of the program to its developers, never to a user.
# cmake -DSOURCE_DIR=<src> -P check_stray_texts.cmake
cmake_minimum_required(VERSION 3.20)

set(developer_messages
  "\"velmora: a %s binding was released before one made after it\\n\""
  "\"velmora: \"")

file(GLOB_RECURSE files ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp)
set(strays "")
foreach(file ${files})
  if(file MATCHES "/language/")
    continue()
  endif()
  file(READ ${file} text)
  # A binding's name, in the message about a binding released out of order.
  string(REGEX REPLACE "requireInnermost\\([^;\n]*" "" text "${text}")
  # Semicolons and brackets would split or join CMake's list items.
  string(REPLACE ";" "<semicolon>" text "${text}")
  string(REPLACE "[" "<open>" text "${text}")
  string(REPLACE "]" "<close>" text "${text}")
  # Comments, includes, character literals and string literals, in the
  # order they come: a quote inside a comment or a character opens nothing.
  string(REGEX MATCHALL
    "//[^\n]*|#include[^\n]*|'([^'\\\\\n]|\\\\.)*'|\"([^\"\\\\\n]|\\\\.)*\""
    tokens "${text}")
  foreach(token IN LISTS tokens)
    if(NOT token MATCHES "^\"")
      continue()
    endif()
    string(REPLACE "<semicolon>" ";" literal "${token}")
    string(REPLACE "<open>" "[" literal "${literal}")
    string(REPLACE "<close>" "]" literal "${literal}")
    # Escapes such as \n and \xE0 are no letters.
    string(REGEX REPLACE "\\\\(x[0-9A-Fa-f]+|.)" "" words "${literal}")
    if(NOT words MATCHES "[A-Za-z]")
      continue()
    endif()
    if(literal MATCHES "^\"--[a-z]+=?\"$" OR literal IN_LIST developer_messages)
      continue()
    endif()
    file(RELATIVE_PATH where ${SOURCE_DIR} ${file})
    list(APPEND strays "${where}: ${literal}")
  endforeach()
endforeach()

if(strays)
  list(JOIN strays "\n" report)
  message(FATAL_ERROR "texts outside the catalogues in src/language/:\n${report}")
endif()
