# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the run and test scripts: install what is missing, then configure and build.
set -euo pipefail

# What building and playing the game needs.
GAME_PACKAGES=(cmake ninja-build g++ qt6-base-dev libqt6svg6)
# What the tests, the benchmarks and the Debian package need on top: man shows the manual
# pages as a player sees them, lintian checks the package as Debian does.
TEST_PACKAGES=(pkg-config libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth libx11-dev
  libxtst-dev libxdamage-dev desktop-file-utils appstream groff-base man-db dpkg-dev file
  lintian)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# install_missing PACKAGE...
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# configure DIR [extra cmake arguments...]
configure() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" -G Ninja "$@" > /dev/null
}

# build DIR [extra cmake arguments...]: configure, then build everything
build() {
  configure "$@"
  cmake --build "$1"
}
