# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the build into an empty folder and compares what arrives with what the game ships,
# file by file; then runs both installed programs once and looks into the package's
# documents.
# cmake -DBAUORDNER=... -DZIEL=... -DBINDIR=... -DDATADIR=... -DDATAROOTDIR=... -DMANDIR=...
#   -DID=... -P this
file(REMOVE_RECURSE ${ZIEL})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BAUORDNER} --prefix ${ZIEL}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install ended with ${status}")
endif()

set(erwartet
  ${BINDIR}/turmelo3d
  ${BINDIR}/turmelo-analyse
  ${DATADIR}/applications/${ID}.desktop
  ${DATADIR}/metainfo/${ID}.metainfo.xml
  ${DATADIR}/icons/hicolor/scalable/apps/turmelo3d.svg
  ${MANDIR}/man6/turmelo3d.6.gz
  ${MANDIR}/de/man6/turmelo3d.6.gz
  ${MANDIR}/man6/turmelo-analyse.6.gz
  ${DATADIR}/games/turmelo3d/beispielpartie.turmelo
  ${DATAROOTDIR}/doc/turmelo3d/copyright
  ${DATAROOTDIR}/doc/turmelo3d/changelog.gz)
foreach(g 16 22 24 32 48 64 128 256)
  list(APPEND erwartet ${DATADIR}/icons/hicolor/${g}x${g}/apps/turmelo3d.png)
endforeach()
list(SORT erwartet)
file(GLOB_RECURSE da RELATIVE ${ZIEL} ${ZIEL}/*)
list(SORT da)
if(NOT da STREQUAL erwartet)
  set(fehlt ${erwartet})
  list(REMOVE_ITEM fehlt ${da})
  set(zuviel ${da})
  list(REMOVE_ITEM zuviel ${erwartet})
  message(FATAL_ERROR "missing: ${fehlt}\nnot expected: ${zuviel}")
endif()

foreach(programm turmelo3d turmelo-analyse)
  execute_process(COMMAND ${ZIEL}/${BINDIR}/${programm} --help
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE fehler)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the installed ${programm} --help ended with ${status}: ${fehler}")
  endif()
endforeach()

# Debian's machine-readable copyright names the licence and its holder; the changelog is
# compressed and its newest entry is this version.
set(dokumente ${ZIEL}/${DATAROOTDIR}/doc/turmelo3d)
file(READ ${dokumente}/copyright copyright)
foreach(muss
    "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
    "Copyright: 2026 The 3D-Turmelo developers" "License: GPL-3+"
    "/usr/share/common-licenses/GPL-3")
  string(FIND "${copyright}" "${muss}" stelle)
  if(stelle LESS 0)
    message(FATAL_ERROR "the copyright file lacks \"${muss}\"")
  endif()
endforeach()
execute_process(COMMAND gzip -dc ${dokumente}/changelog.gz
  RESULT_VARIABLE status OUTPUT_VARIABLE changelog)
if(NOT status EQUAL 0 OR NOT changelog MATCHES "^turmelo3d \\(${VERSION}\\) [a-z]+; urgency=")
  message(FATAL_ERROR "changelog.gz does not begin with an entry for ${VERSION}:\n${changelog}")
endif()
