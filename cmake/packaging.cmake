# SPDX-FileCopyrightText: 2026 The Velmora developers
# SPDX-License-Identifier: MIT
#
# What `cpack` (or the `package` target) builds: a Debian package where dpkg
# is at hand, a tarball elsewhere. The package's library dependencies are
# worked out by dpkg-shlibdeps from the binary itself.

# Whoever builds the package for a distribution puts their own address here.
# The default is a team, not a person, on a host that can never exist
# (RFC 2606 reserves .invalid), so mail to it fails at once and visibly.
set(VELMORA_MAINTAINER "Velmora developers <velmora@velmora.invalid>"
    CACHE STRING "Maintainer of the Debian package: Name <address>")
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "${VELMORA_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "interactive tutor for integer arithmetic in n-bit two's complement")
set(CPACK_PACKAGE_DESCRIPTION
  "Velmora converts between decimal and two's complement showing every step,\n\
changes the sign of a binary number, adds and subtracts in columns with the\n\
row of carries and a verdict on overflow, and sets exercises on random\n\
operands. Its dialogue is in Italian.")
set(CPACK_STRIP_FILES ON)
# strip keeps the compilers' version notes in .comment, which nothing reads;
# Debian's dh_strip drops them, and so does this.
if(CMAKE_SYSTEM_NAME STREQUAL "Linux" AND CMAKE_OBJCOPY)
  add_custom_command(TARGET velmora POST_BUILD
    COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment $<TARGET_FILE:velmora> VERBATIM)
endif()

find_program(VELMORA_DPKG dpkg)
mark_as_advanced(VELMORA_DPKG)
if(VELMORA_DPKG)
  set(CPACK_GENERATOR DEB)
else()
  set(CPACK_GENERATOR TGZ)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# What Debian wants in /usr/share/doc/velmora: the licence in its machine-
# readable form and a changelog with each release's points from NEWS.md; and
# for the reader, README.md and NEWS.md. As Debian's dh_compress would, every
# file there but the copyright is compressed (the changelog and NEWS always,
# others above 4 kB: README.md).
if(NOT WIN32)
  include(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.cmake)
  # DEP-5 indents the text by one blank and writes an empty line as " .".
  file(READ ${PROJECT_SOURCE_DIR}/LICENSE license)
  string(STRIP "${license}" license)
  string(REPLACE "\n" "\n " license " ${license}")
  string(REPLACE "\n \n" "\n .\n" VELMORA_LICENSE_TEXT "${license}")
  set(doc_dir ${CMAKE_BINARY_DIR}/debian-doc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in ${doc_dir}/copyright @ONLY)
  velmora_debian_changelog(${PROJECT_SOURCE_DIR}/NEWS.md ${doc_dir}/changelog)
  configure_file(${PROJECT_SOURCE_DIR}/README.md ${doc_dir}/README.md COPYONLY)
  configure_file(${PROJECT_SOURCE_DIR}/NEWS.md ${doc_dir}/NEWS.md COPYONLY)
  set(package_docs ${doc_dir}/copyright)
  if(VELMORA_GZIP)
    foreach(doc changelog README.md NEWS.md)
      add_custom_command(OUTPUT ${doc_dir}/${doc}.gz
                         COMMAND ${VELMORA_GZIP} -9 -n -k -f ${doc_dir}/${doc}
                         DEPENDS ${doc_dir}/${doc} VERBATIM)
      list(APPEND package_docs ${doc_dir}/${doc}.gz)
    endforeach()
    add_custom_target(debian_docs ALL DEPENDS ${package_docs})
  endif()
  install(FILES ${package_docs} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/velmora)
endif()

include(CPack)
