# The Debian package: `cpack -G DEB` in the build folder makes turmelo3d_VERSION_ARCH.deb
# from what `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME turmelo3d)
set(CPACK_PACKAGE_VENDOR "3D-Turmelo")
set(CPACK_PACKAGE_CONTACT "3D-Turmelo maintainers <turmelo3d@example.org>"
    CACHE STRING "The package's maintainer, as Debian writes it: name <address>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "four in a row in three dimensions")
# Debian shows the description as written, so its lines are kept short here.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "3D-Turmelo is four in a row on a board of 4 x 4 x 4 places: sixteen rods"
  "stand on a square base, and each ball dropped onto a rod slides down to the"
  "lowest free place. Whoever first owns the four places of one of the 76"
  "straight lines wins. Either side can be a human or the computer at one of"
  "four strengths; a second window shows the position as a wireframe picture"
  "that turns with the mouse. The game speaks German."
  ""
  "The package also holds turmelo-analyse, which searches, counts and"
  "self-plays positions from the command line.")
set(CPACK_PACKAGE_HOMEPAGE_URL ${TURMELO_HOMEPAGE})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME turmelo3d)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link against decide the dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins nothing links against: the X11 platform and the SVG icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")

include(CPack)
