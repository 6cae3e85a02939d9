#!/usr/bin/env bash
# Set-up, build, run and test in one place. Usage:
#   scripts/dorove.sh run [DATAFILE]   install what is missing, build Release, start Dorove
#   scripts/dorove.sh test             install what is missing, build the release and asan presets
#                                      and run every test, then build the fuzz targets (clang,
#                                      core only) and run each for a few seconds
set -euo pipefail
# A data file named on the command line is found from where the user stands.
start_dir=$PWD
cd "$(dirname "$0")/.."

# clang and libclang-rt-14-dev build the fuzz targets (libFuzzer); clang only recommends
# the runtime, so it is named here.
PACKAGES=(build-essential cmake ninja-build qt6-base-dev qt6-svg-dev libqcustomplot-dev libgl-dev
          libgtest-dev libbenchmark-dev clang libclang-rt-14-dev pkg-config libzip-dev libexpat1-dev
          libxlsxwriter-dev libfreexl-dev locales nlohmann-json3-dev)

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

# Runs one stage of the test command and keeps its wall time for the summary at the end.
stage_times=""
stage() {
  local t0=$SECONDS
  "$@"
  stage_times+=$(printf '  %-32s %5d s' "$*" $((SECONDS - t0)))$'\n'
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
    file=examples/piston-rings.kivs
    if (($#)); then
      case "$1" in
        /*) file=$1 ;;
        *) file=$start_dir/$1 ;;
      esac
    fi
    exec ./build/release/src/gui/dorove "$file"
    ;;
  test)
    stage install_missing
    stage build release
    stage ctest --preset release -j "$(jobs)"
    stage build asan
    stage ctest --preset asan -j "$(jobs)"
    stage build fuzz
    stage ctest --preset fuzz
    echo "Stage times:"
    printf '%s' "$stage_times"
    ;;
  *)
    echo "usage: $0 run [DATAFILE] | test" >&2
    exit 2
    ;;
esac
