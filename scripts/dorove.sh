#!/usr/bin/env bash
# Set-up, build, run and test in one place. Usage:
#   scripts/dorove.sh run [DATAFILE]   install what is missing, build Release, start Dorove
#   scripts/dorove.sh test             install what is missing, build the release and asan presets
#                                      and run every test, then build the fuzz targets (clang,
#                                      core only) and run each for a few seconds
set -euo pipefail
cd "$(dirname "$0")/.."

# clang and libclang-rt-14-dev build the fuzz targets (libFuzzer); clang only recommends
# the runtime, so it is named here.
PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libqcustomplot-dev libgl-dev
          libgtest-dev libbenchmark-dev clang libclang-rt-14-dev pkg-config libzip-dev libexpat1-dev
          libxlsxwriter-dev libfreexl-dev locales)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

jobs() { nproc 2>/dev/null || echo 2; }

build() {
  cmake --preset "$1" >/dev/null
  cmake --build --preset "$1" -j "$(jobs)"
}

case "${1:-}" in
  run)
    install_missing
    build release
    shift
    exec ./build/release/src/gui/dorove "${1:-examples/piston-rings.kivs}"
    ;;
  test)
    install_missing
    build release
    ctest --preset release -j "$(jobs)"
    build asan
    ctest --preset asan -j "$(jobs)"
    build fuzz
    ctest --preset fuzz
    ;;
  *)
    echo "usage: $0 run [DATAFILE] | test" >&2
    exit 2
    ;;
esac
