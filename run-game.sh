#!/usr/bin/env bash
# Installs what is missing, builds and starts 3D-Turmelo.
ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ROOT/scripts/common.sh"
install_missing
build "$ROOT/build"
exec "$ROOT/build/app/turmelo3d"
