# Installs the build into an empty folder and compares what arrives with what the game ships,
# file by file; then runs both installed programs once.
# cmake -DBAUORDNER=... -DZIEL=... -DBINDIR=... -DDATADIR=... -DMANDIR=... -DID=... -P this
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
  ${MANDIR}/man6/turmelo-analyse.6.gz)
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
