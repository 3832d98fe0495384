#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks that programs are linked as Debian's hardening asks: full RELRO (a GNU_RELRO
# segment and BIND_NOW), and for a program after --fortified that it calls the C library's
# checked functions. Prints the lines of readelf that show it.
# usage: haertung.sh [--fortified] PROGRAM [[--fortified] PROGRAM]...
set -uo pipefail
fortified=no
fehler=0
for programm in "$@"; do
  if [ "$programm" = --fortified ]; then
    fortified=yes
    continue
  fi
  relro=$(readelf -lW "$programm" | grep -w GNU_RELRO | sed "s/^ *//")
  jetzt=$(readelf -dW "$programm" | grep -E 'BIND_NOW|\(FLAGS_1\).*\bNOW\b')
  echo "$programm:"
  echo "  ${relro:-no GNU_RELRO segment}"
  echo "${jetzt:-  no BIND_NOW}" | sed 's/^ */  /'
  if [ -z "$relro" ] || [ -z "$jetzt" ]; then fehler=1; fi
  if [ "$fortified" = yes ]; then
    geprueft=$(readelf --dyn-syms -W "$programm" | grep -oE '__[a-z_]+_chk\b' | sort -u | tr '\n' ' ')
    echo "  fortified: ${geprueft:-none}"
    if [ -z "$geprueft" ]; then fehler=1; fi
  fi
  fortified=no
done
exit "$fehler"
