#!/usr/bin/env bash
# Times the windowed program's rule-set switch over the demo rule sets: "Sorvik -ksr DIR" (every rule
# set withdrawn, then each of DIR's "*.krs" enrolled into the permanent state database) against
# "Sorvik -ks EMPTY" (start and end of the program, the engine untouched), the median of RUNS runs each.
# It works on a state directory of its own, so the user's working copy is never touched.
#   bench/sorvik_ks.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build/default}")
runs=${2:-5}
sorvik="$build/bin/Sorvik"
knowledge="$build/knowledge"
analysis="$build/Analysis"
[[ -x $sorvik && -f $analysis/orvel.ins ]] || {
  echo "build Sorvik and the demo analysis first: cmake --build --preset default --target Sorvik marlet-analysis" >&2
  exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/sets" "$work/empty" "$work/state"
cp "$knowledge/QZTTest.krs" "$knowledge/ScsiClassPort.krs" "$knowledge/ZV5SysBus.krs" "$work/sets/"

# The median wall time in milliseconds of runs of the program with the arguments.
median() {
  local times=()
  for ((i = 0; i < runs; i++)); do
    local start end
    start=$(date +%s%N)
    QT_QPA_PLATFORM=offscreen XDG_STATE_HOME="$work/state" SORVIK_ANALYSIS_DIR="$analysis" \
      "$sorvik" "$@" >/dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

sets=$(median -ksr "$work/sets")
empty=$(median -ks "$work/empty")
echo "Sorvik -ksr with 3 demo rule sets: ${sets} ms (median of $runs)"
echo "Sorvik -ks with no rule sets:      ${empty} ms (start and end only)"
echo "rule-set work:                     $((sets - empty)) ms"
