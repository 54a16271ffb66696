# Provides GTest::gtest, GTest::gtest_main and GTest::gmock for the tests: the
# installed package when its libraries fit this toolchain, otherwise built here
# from Debian's GoogleTest sources. Debian's libraries are built for the host's
# libstdc++, so a Windows build (whose find_* calls see only the mingw tree) or
# a libc++ build takes the sources.
include(CheckCXXSourceCompiles)
check_cxx_source_compiles([[
#include <version>
#ifndef _LIBCPP_VERSION
#error not libc++
#endif
int main() {}
]] VELMORA_USES_LIBCXX)

if(NOT VELMORA_USES_LIBCXX)
  find_package(GTest QUIET)
endif()

if(NOT GTest_FOUND)
  set(VELMORA_GTEST_SOURCES /usr/src/googletest CACHE PATH
      "GoogleTest sources to build when no usable package is installed")
  if(NOT EXISTS ${VELMORA_GTEST_SOURCES}/CMakeLists.txt)
    message(FATAL_ERROR "No usable GoogleTest package and no sources in "
                        "${VELMORA_GTEST_SOURCES}: install Debian's googletest package")
  endif()
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  # SYSTEM keeps our warning flags off GoogleTest's headers, as for an installed
  # package. The sources define the GTest:: names themselves.
  add_subdirectory(${VELMORA_GTEST_SOURCES} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()
