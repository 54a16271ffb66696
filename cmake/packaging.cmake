# What `cpack` (or the `package` target) builds: a Debian package where dpkg
# is at hand, a tarball elsewhere. The package's library dependencies are
# worked out by dpkg-shlibdeps from the binary itself.
set(CPACK_PACKAGE_NAME velmora)
set(CPACK_PACKAGE_VENDOR "Velmora")
set(CPACK_PACKAGE_CONTACT "Velmora developers <velmora@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "interactive tutor for integer arithmetic in n-bit two's complement")
set(CPACK_PACKAGE_DESCRIPTION
  "Velmora converts between decimal and two's complement showing every step,\n\
changes the sign of a binary number, adds and subtracts in columns with the\n\
row of carries and a verdict on overflow, and sets exercises on random\n\
operands. Its dialogue is in Italian.")
set(CPACK_STRIP_FILES ON)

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

include(CPack)
