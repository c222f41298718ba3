#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer) in build/fuzz
# and runs every one of them at once for a bounded time, from its seed corpus in fuzz/corpus/<target>.
# Fails when any target has a finding: a crash, a sanitizer report, a leak, a hang, a broken promise.
#
#   bash scripts/fuzz.sh [-t SECONDS] [-j JOBS] [TARGET...]   run (default: 60 s each, all targets at once)
#   bash scripts/fuzz.sh --seeds                              rewrite fuzz/corpus from the fixture builders
#
# SORVIK_BUILD_JOBS limits the compile jobs (default: nproc). A run's logs, the inputs it added to the
# corpus and its findings (crash-*, leak-*, timeout-*, oom-*) are kept in build/fuzz/runs/<target>/;
# reproduce a finding with `build/fuzz/bin/<target> FILE`.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=60
jobs=0
seeds=false
targets=()
while (($#)); do
  case "$1" in
    -t) seconds="$2"; shift 2 ;;
    -j) jobs="$2"; shift 2 ;;
    --seeds) seeds=true; shift ;;
    -*) echo "fuzz.sh: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done

build=build/fuzz
echo "=== fuzz: build"
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g" \
  -DSORVIK_FUZZ=ON -DSORVIK_SANITIZE=ON -DSORVIK_WERROR=ON -DSORVIK_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target fuzzers fuzz-seeds -j "${SORVIK_BUILD_JOBS:-$(nproc)}"

if $seeds; then
  rm -rf fuzz/corpus
  "$build/bin/fuzz-seeds" fuzz/corpus
  echo "fuzz: seeds written to fuzz/corpus"
  exit 0
fi

if ((${#targets[@]} == 0)); then
  for program in "$build"/bin/fuzz_*; do targets+=("$(basename "$program")"); done
fi
((jobs > 0)) || jobs=${#targets[@]}

# One target: a fresh working corpus beside the committed seeds, findings beside the log.
run_one() {
  local target="$1" dir="$build/runs/$1"
  rm -rf "$dir"
  mkdir -p "$dir/corpus" "$dir/findings"
  local seedDir="fuzz/corpus/$target"
  [ -d "$seedDir" ] || seedDir=""
  local rc=0
  "$build/bin/$target" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$dir/findings/" "$dir/corpus" $seedDir >"$dir/log" 2>&1 </dev/null || rc=$?
  echo "$rc" >"$dir/rc"
}

echo "=== fuzz: ${#targets[@]} targets, $seconds s each, $jobs at a time"
for target in "${targets[@]}"; do
  [ -x "$build/bin/$target" ] || { echo "fuzz.sh: no target $target" >&2; exit 2; }
done
running=0
for target in "${targets[@]}"; do
  if ((running >= jobs)); then wait -n; running=$((running - 1)); fi
  run_one "$target" &
  running=$((running + 1))
done
wait

passed=0
failed=0
failures=()
printf '%-26s %10s %8s %8s  %s\n' target exec/s cov ft result
for target in "${targets[@]}"; do
  result=clean
  [ "$(cat "$build/runs/$target/rc" 2>/dev/null)" = 0 ] || result=FINDING
  log="$build/runs/$target/log"
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" | tail -1 || true)
  cov=$(sed -nE 's/.* cov: ([0-9]+).*/\1/p' <<<"$done_line")
  ft=$(sed -nE 's/.* ft: ([0-9]+).*/\1/p' <<<"$done_line")
  rate=$(sed -nE 's/^stat::average_exec_per_sec:[[:space:]]*([0-9]+)/\1/p' "$log" | tail -1)
  printf '%-26s %10s %8s %8s  %s\n' "$target" "${rate:--}" "${cov:--}" "${ft:--}" "$result"
  if [ "$result" = clean ]; then
    passed=$((passed + 1))
  else
    failed=$((failed + 1))
    failures+=("$target")
  fi
done
for target in "${failures[@]}"; do
  echo "=== fuzz: finding in $target ($build/runs/$target/log)"
  grep -E '^(==[0-9]+==|==fuzz==|SUMMARY|artifact_prefix|    #[0-9]+ )' "$build/runs/$target/log" | head -60 || true
done
echo "fuzz: $passed passed, $failed failed"
((failed == 0))
