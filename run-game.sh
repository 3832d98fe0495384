#!/usr/bin/env bash
# Installs what the game needs, builds it and starts 3D-Turmelo; --build-only stops before
# the start.
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/common.sh"
install_missing "${GAME_PACKAGES[@]}"
build "$ROOT/build" -DBUILD_TESTING=OFF -DTURMELO_BUILD_BENCHMARKS=OFF
if [ "${1:-}" = "--build-only" ]; then exit 0; fi
exec "$ROOT/build/app/turmelo3d"
