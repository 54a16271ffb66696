# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# The shells' completions of velmora's options, each where its shell looks
# for the completions of installed programs (under the prefix: /usr for the
# Debian package, /usr/local for a plain `cmake --install`). Debian's zsh
# reads packaged completions from zsh/vendor-completions and not from the
# zsh/site-functions other systems use.
if(VELMORA_DPKG)
  set(zsh_default ${CMAKE_INSTALL_DATAROOTDIR}/zsh/vendor-completions)
else()
  set(zsh_default ${CMAKE_INSTALL_DATAROOTDIR}/zsh/site-functions)
endif()
set(VELMORA_ZSH_COMPLETIONS_DIR ${zsh_default} CACHE STRING
    "Where zsh's completion of velmora is installed, relative to the prefix")
install(FILES ${PROJECT_SOURCE_DIR}/completions/velmora.bash RENAME velmora
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)
install(FILES ${PROJECT_SOURCE_DIR}/completions/_velmora DESTINATION ${VELMORA_ZSH_COMPLETIONS_DIR})
install(FILES ${PROJECT_SOURCE_DIR}/completions/velmora.fish
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/fish/vendor_completions.d)
