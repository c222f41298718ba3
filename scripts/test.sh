#!/usr/bin/env bash
# Sets up the machine, builds everything and runs the whole test suite,
# first in the normal build, then under the address and undefined-behaviour sanitizers;
# then fuzzes every reader of outside bytes for a bounded time (scripts/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
for preset in ci sanitize; do
  echo "=== build: $preset"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j "$jobs"
  echo "=== test: $preset"
  ctest --preset "$preset" -j "$jobs"
done
echo "=== fuzz"
bash scripts/fuzz.sh
