# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# Cross-compiles Velmora for 64-bit ARM Linux (Raspberry Pi, ARM Chromebooks)
# with Debian's g++-aarch64-linux-gnu. Executables are linked statically, so
# they need no C or C++ library of the machine they run on; where qemu-user is
# installed, CTest runs the tests through it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)

set(arm_triple aarch64-linux-gnu)
set(CMAKE_C_COMPILER ${arm_triple}-gcc)
set(CMAKE_CXX_COMPILER ${arm_triple}-g++)

# Headers, libraries and packages come from the cross tree only: the host's
# GoogleTest is built for x86-64 and cannot link into an ARM program.
set(CMAKE_FIND_ROOT_PATH /usr/${arm_triple})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

if(NOT CMAKE_HOST_SYSTEM_PROCESSOR MATCHES "^(aarch64|arm64)$")
  find_program(VELMORA_QEMU_AARCH64 NAMES qemu-aarch64 qemu-aarch64-static)
  if(VELMORA_QEMU_AARCH64)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${VELMORA_QEMU_AARCH64})
  endif()
endif()
