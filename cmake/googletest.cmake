# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Provides GTest::gtest, GTest::gtest_main and GTest::gmock for the tests: the
# installed package when a test program links against it with this toolchain,
# otherwise built here from Debian's GoogleTest sources. Debian's libraries
# are built for the host's libstdc++, so a libc++ build cannot link them, and
# a Windows build (whose find_* calls see only the mingw tree) finds none.
# VELMORA_HAVE_GTEST tells whether either was found; without, the tests that
# need GoogleTest are left out.
add_subdirectory(${PROJECT_SOURCE_DIR}/cmake/gtest_probe ${CMAKE_BINARY_DIR}/gtest_probe)

if(VELMORA_GTEST_PACKAGE_USABLE)
  find_package(GTest REQUIRED)
  set(VELMORA_HAVE_GTEST TRUE)
  return()
endif()

set(VELMORA_GTEST_SOURCES /usr/src/googletest CACHE PATH
    "GoogleTest sources to build when no usable package is installed")
if(NOT EXISTS ${VELMORA_GTEST_SOURCES}/CMakeLists.txt)
  set(VELMORA_HAVE_GTEST FALSE)
  return()
endif()
message(STATUS "Building GoogleTest from ${VELMORA_GTEST_SOURCES}")
set(VELMORA_HAVE_GTEST TRUE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
# SYSTEM keeps our warning flags off GoogleTest's headers, as for an installed
# package. The sources define the GTest:: names themselves.
add_subdirectory(${VELMORA_GTEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
