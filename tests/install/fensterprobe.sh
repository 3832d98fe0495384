#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts turmelo3d in a private X server named only by Qt's -platform and -display options,
# closes its window as a window manager would and expects it to end with status 0.
# usage: fensterprobe.sh FENSTER_SCHLIESSEN TURMELO3D
set -euo pipefail
schliessen=$1
programm=$2

# Xvfb writes its display number to the pipe once it takes connections.
coproc XVFB { exec Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null; }
xvfb=$XVFB_PID
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r -t 30 nummer <&"${XVFB[0]}"
anzeige=":$nummer"

env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
  timeout 60 "$programm" -platform xcb -display "$anzeige" &
spiel=$!
if ! "$schliessen" "$anzeige" "3D-Turmelo" 30; then
  kill "$spiel" 2>/dev/null || true
  exit 1
fi
status=0
wait "$spiel" || status=$?
if [ "$status" -ne 0 ]; then
  echo "fensterprobe: $programm ended with status $status after the close" >&2
  exit 1
fi
echo "fensterprobe: $programm showed its window and ended with status 0 when it was closed"
