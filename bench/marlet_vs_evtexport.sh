#!/usr/bin/env bash
# Times Marlet's listing (/x /l) and translation (/x /t) against evtexport (Debian's libevt-utils) on the
# same generated backup log of 100,000 records, side by side in one run: each program runs RUNS times
# in turn, output discarded, and the median times are compared (wall time, and the processor time that
# other load on the machine disturbs less). Then the peak memory of /t over 100,000 and 1,000,000
# records, and the rate of bench_ambrith.
#   bench/marlet_vs_evtexport.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build/default}
runs=${2:-5}
marlet="$build/bin/Marlet"
generator="$build/bin/make-bench-evt"
ambrith="$build/bin/bench_ambrith"
command -v evtexport >/dev/null || { echo "evtexport is missing: apt-get install libevt-utils" >&2; exit 1; }
[ -x /usr/bin/time ] || { echo "/usr/bin/time is missing: apt-get install time" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
records=100000
"$generator" "$records" "$work/bench.evt"
echo "log: $(stat -c %s "$work/bench.evt") bytes, $records records"

# One run of the command, output discarded: "wall cpu peak-KB".
measure() {
  TZ=UTC /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" >/dev/null 2>&1
  awk '{ printf "%s %.2f %s\n", $1, $2 + $3, $4 }' "$work/time"
}
median() { sort -g | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }

: >"$work/l" && : >"$work/t" && : >"$work/e"
for ((i = 0; i < runs; i++)); do
  measure "$marlet" /x /l "$work/bench.evt" >>"$work/l"
  measure "$marlet" /x /t "$work/bench.evt" >>"$work/t"
  measure evtexport "$work/bench.evt" >>"$work/e"
done
column() { awk -v c="$2" '{ print $c }' "$1" | median; }
lw=$(column "$work/l" 1) lc=$(column "$work/l" 2)
tw=$(column "$work/t" 1) tc=$(column "$work/t" 2)
ew=$(column "$work/e" 1) ec=$(column "$work/e" 2)
printf 'marlet /l : %.3f s wall, %.2f s cpu (median of %d)\n' "$lw" "$lc" "$runs"
printf 'marlet /t : %.3f s wall, %.2f s cpu: %.0f events/s wall, %.0f events/s cpu\n' "$tw" "$tc" \
  "$(awk -v n=$records -v s="$tw" 'BEGIN { print n / s }')" "$(awk -v n=$records -v s="$tc" 'BEGIN { print n / (s > 0 ? s : 0.01) }')"
printf 'evtexport : %.3f s wall, %.2f s cpu\n' "$ew" "$ec"
awk -v l="$lw" -v t="$tw" -v e="$ew" 'BEGIN { printf "ratio     : /l %.3f, /t %.2f (marlet / evtexport, wall)\n", l / e, t / e }'

"$generator" 1000000 "$work/large.evt"
small=$(measure "$marlet" /x /t "$work/bench.evt" | awk '{ print $3 }')
large=$(measure "$marlet" /x /t "$work/large.evt" | awk '{ print $3 }')
printf 'peak /t   : %d KB at %d records, %d KB at 1000000 records\n' "$small" "$records" "$large"

if [ -x "$ambrith" ]; then
  "$ambrith" --benchmark_format=json --benchmark_repetitions=3 --benchmark_report_aggregates_only=true 2>/dev/null |
    awk -F: '/"name".*_median"/ { m = 1 } m && /"events_per_second"/ { gsub(/[ ,]/, "", $2); printf "ambrith   : %.0f events/s (median of 3)\n", $2; exit }'
fi
