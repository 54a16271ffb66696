# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The hardening Debian builds its packages with, for Release builds of ELF
# programs: checked string and memory functions, stack canaries, and a
# relocation table made read-only once every symbol is bound at start-up.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux")
  target_compile_options(velmora_options INTERFACE
    $<$<CONFIG:Release>:-D_FORTIFY_SOURCE=2 -fstack-protector-strong>)
  target_link_options(velmora_options INTERFACE $<$<CONFIG:Release>:LINKER:-z,relro,-z,now>)
endif()
