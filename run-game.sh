#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the game needs, builds it in build/ (a release build, hardened as Debian
# builds its packages) and starts 3D-Turmelo.
#   --build-only  stop before the start
#   --help        show this usage
usage() { echo "usage: $0 [--build-only | --help]"; }
case "${1:-}" in
  "" | --build-only) ;;
  --help) usage; exit 0 ;;
  *) usage >&2; exit 2 ;;
esac
if [ $# -gt 1 ]; then usage >&2; exit 2; fi
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/common.sh"
install_missing "${GAME_PACKAGES[@]}"
build "$ROOT/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DTURMELO_BUILD_BENCHMARKS=OFF
if [ "${1:-}" = "--build-only" ]; then exit 0; fi
exec "$ROOT/build/app/turmelo3d"
