# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder makes turmelo3d_VERSION_ARCH.deb
# from what `cmake --install` puts in place.
set(CPACK_PACKAGE_NAME turmelo3d)
set(CPACK_PACKAGE_VENDOR "3D-Turmelo")
# The maintainer as Debian's own tools find the packager: DEBFULLNAME and DEBEMAIL. Without
# them the address is one of the names reserved for examples, which marks the package as a
# local build nobody answers for.
if(DEFINED ENV{DEBEMAIL} AND NOT "$ENV{DEBEMAIL}" STREQUAL "")
  if(DEFINED ENV{DEBFULLNAME} AND NOT "$ENV{DEBFULLNAME}" STREQUAL "")
    set(turmelo_packer "$ENV{DEBFULLNAME} <$ENV{DEBEMAIL}>")
  else()
    set(turmelo_packer "3D-Turmelo maintainers <$ENV{DEBEMAIL}>")
  endif()
else()
  set(turmelo_packer "3D-Turmelo maintainers <turmelo3d@example.org>")
endif()
set(CPACK_PACKAGE_CONTACT "${turmelo_packer}"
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
if(TURMELO_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL ${TURMELO_HOMEPAGE})
endif()
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_PACKAGE_NAME turmelo3d)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link against decide the dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Plugins nothing links against: the X11 platform and the SVG icon.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6svg6")

# What Debian expects beside every package: the licence in machine-readable form and the
# history of the package, compressed as lintian wants it.
set(turmelo_dokumente ${CMAKE_INSTALL_DATAROOTDIR}/doc/turmelo3d)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/copyright DESTINATION ${turmelo_dokumente})

# The entry's date is the release day in the form of RFC 5322, weekday included.
string(REGEX MATCH "^([0-9]+)-([0-9]+)-([0-9]+)$" _ ${TURMELO_VERSIONSDATUM})
set(tag_zweistellig ${CMAKE_MATCH_3})
math(EXPR jahr "${CMAKE_MATCH_1}")
math(EXPR monat "${CMAKE_MATCH_2}")
math(EXPR tag "${CMAKE_MATCH_3}")
# Sakamoto's rule: the weekday from the year, with January and February counted to the
# year before; 0 is Sunday.
set(monatsversatz 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR m "${monat} - 1")
list(GET monatsversatz ${m} versatz)
set(j ${jahr})
if(monat LESS 3)
  math(EXPR j "${jahr} - 1")
endif()
math(EXPR wochentag "(${j} + ${j} / 4 - ${j} / 100 + ${j} / 400 + ${versatz} + ${tag}) % 7")
set(wochentage Sun Mon Tue Wed Thu Fri Sat)
set(monate Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET wochentage ${wochentag} wochentag)
list(GET monate ${m} monat)
set(turmelo_changelog_datum "${wochentag}, ${tag_zweistellig} ${monat} ${jahr} 00:00:00 +0000")

configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in packaging/changelog @ONLY)
add_custom_command(OUTPUT packaging/changelog.gz
  COMMAND gzip -9nfk changelog
  WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/packaging
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog
  COMMENT "Compressing the package's changelog")
add_custom_target(turmelo3d-changelog ALL DEPENDS packaging/changelog.gz)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
  DESTINATION ${turmelo_dokumente})

include(CPack)
