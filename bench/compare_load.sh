#!/usr/bin/env bash
# Whole-process load time of the million-case file: `dorove-cli info` against R's
# data.table::fread on two threads (R's start-up included), run after run in turn so that
# both see the same machine. R is optional: without it only dorove-cli is timed.
#
#   bench/compare_load.sh [BUILD_DIR] [RUNS]     (defaults: build/release, 7)
#
# The file is the one bench_load generates (ten numbers per case, names line first).
set -euo pipefail

build=${1:-build/release}
runs=${2:-7}
cli=$build/src/cli/dorove-cli
file=${TMPDIR:-/tmp}/dorove-bench-1e6x10.kivs

if [[ ! -x $cli || ! -x $build/bench/bench_load ]]; then
  echo "compare_load: build $build first (dorove-cli and bench_load)" >&2
  exit 2
fi
if [[ ! -f $file ]]; then
  # The in-process load benchmark writes the file when it is missing.
  "$build/bench/bench_load" --benchmark_filter=BM_LoadMillionCaseFile >/dev/null
fi

have_r=0
if command -v Rscript >/dev/null && Rscript -e 'quit(status = !requireNamespace("data.table", quietly = TRUE))' 2>/dev/null; then
  have_r=1
fi

# Wall seconds of one run of "$@", its output thrown away.
wall() {
  local TIMEFORMAT=%R t
  t=$( { time "$@" >/dev/null 2>&1; } 2>&1 )
  echo "$t"
}

median() { sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'; }

ours=() theirs=()
for ((i = 1; i <= runs; ++i)); do
  ours+=("$(wall "$cli" info "$file")")
  if ((have_r)); then
    theirs+=("$(wall Rscript -e "data.table::setDTthreads(2); invisible(data.table::fread('$file'))")")
  fi
done

m_ours=$(printf '%s\n' "${ours[@]}" | median)
echo "dorove-cli info:      ${ours[*]}  (median $m_ours s)"
if ((have_r)); then
  m_theirs=$(printf '%s\n' "${theirs[@]}" | median)
  echo "R fread, 2 threads:   ${theirs[*]}  (median $m_theirs s)"
  awk -v a="$m_ours" -v b="$m_theirs" 'BEGIN {printf "ratio of medians:     %.2f\n", a / b}'
else
  echo "R with data.table is not installed: no comparison"
fi
