#!/usr/bin/env bash
# Times Marlet's analysis (/x /a) over generated backup logs of 100,000 and 1,000,000 records, side
# by side: wall time, records per second and peak resident memory of each, and how many times the
# time of the smaller log the larger one takes (linear growth gives 10). The analysis works on a
# state directory of its own, so the user's working copy is never touched.
#   bench/marlet_analysis_scale.sh [BUILD_DIR] [SMALL] [LARGE]
set -euo pipefail
build=${1:-build/default}
small=${2:-100000}
large=${3:-1000000}
marlet="$build/bin/Marlet"
generator="$build/bin/make-bench-evt"
gnu_time=/usr/bin/time
[[ -x $gnu_time ]] || { echo "GNU time is missing: apt-get install time" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "seconds peak_kB" of one analysis run over the log; the findings are discarded.
run() {
  local log=$1
  mkdir -p "$work/state"
  XDG_STATE_HOME="$work/state" TZ=UTC "$gnu_time" -f '%e %M' -o "$work/time" "$marlet" /x /a "$log" >/dev/null 2>&1
  cat "$work/time"
}

declare -A seconds peak
for records in "$small" "$large"; do
  "$generator" "$records" "$work/bench.evt"
  read -r seconds[$records] peak[$records] < <(run "$work/bench.evt")
  rm -f "$work/bench.evt"
  awk -v n="$records" -v s="${seconds[$records]}" -v k="${peak[$records]}" \
    'BEGIN { printf "%8d records: %8.2f s %9.0f records/s  peak %6.0f MB\n", n, s, n / s, k / 1024 }'
done
awk -v a="${seconds[$small]}" -v b="${seconds[$large]}" -v n="$small" -v m="$large" \
  'BEGIN { printf "time ratio      : %.1f (%d / %d records; linear is %.0f)\n", b / a, m, n, m / n }'
