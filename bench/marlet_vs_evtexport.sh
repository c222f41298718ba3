#!/usr/bin/env bash
# Times Marlet's listing (/l) against evtexport (Debian's libevt-utils) on the same generated backup log
# of 100,000 records, side by side in one run: each program runs RUNS times in turn, output discarded,
# and the median wall times are compared.
#   bench/marlet_vs_evtexport.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/default}
runs=${2:-5}
marlet="$build/bin/Marlet"
generator="$build/bin/make-bench-evt"
command -v evtexport >/dev/null || { echo "evtexport is missing: apt-get install libevt-utils" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$generator" 100000 "$work/bench.evt"
echo "log: $(stat -c %s "$work/bench.evt") bytes, 100000 records"

seconds() {  # wall time of one run of the command, in seconds
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v s="$start" -v e="$end" 'BEGIN { printf "%.6f\n", e - s }'
}
median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

marlet_times=() evtexport_times=()
for ((i = 0; i < runs; i++)); do
  marlet_times+=("$(TZ=UTC seconds "$marlet" /x /l "$work/bench.evt")")
  evtexport_times+=("$(TZ=UTC seconds evtexport "$work/bench.evt")")
done
m=$(printf '%s\n' "${marlet_times[@]}" | median)
e=$(printf '%s\n' "${evtexport_times[@]}" | median)
printf 'marlet /l : %.3f s (median of %d)\n' "$m" "$runs"
printf 'evtexport : %.3f s (median of %d)\n' "$e" "$runs"
awk -v m="$m" -v e="$e" 'BEGIN { printf "ratio     : %.2f (marlet / evtexport)\n", m / e }'
