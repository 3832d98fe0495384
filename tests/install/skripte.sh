#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# README's two commands answer --help at once and refuse what they do not know, before
# they install or build anything: they run here without any program on the PATH, so any
# step beyond the answer would fail.
# usage: skripte.sh SOURCE_FOLDER
set -uo pipefail
quelle=$1
fehler=0
pruefe() {  # SCRIPT ARGUMENT EXPECTED_STATUS STREAM(out|err)
  local aus err status
  aus=$(mktemp) err=$(mktemp)
  env -i PATH=/nonexistent /bin/bash "$quelle/$1" "$2" > "$aus" 2> "$err"
  status=$?
  local voll=$aus leer=$err
  if [ "$4" = err ]; then voll=$err leer=$aus; fi
  if [ "$status" -ne "$3" ] || ! grep -q "^usage: .*$1 \[" "$voll" || [ -s "$leer" ]; then
    echo "skripte: $1 $2 ended with $status (expected $3); stdout:" >&2
    cat "$aus" >&2
    echo "stderr:" >&2
    cat "$err" >&2
    fehler=1
  fi
  rm -f "$aus" "$err"
}
for skript in run-game.sh run-tests.sh; do
  pruefe "$skript" --help 0 out
  pruefe "$skript" --falsch 2 err
  pruefe "$skript" -h 2 err
done
exit "$fehler"
