#!/usr/bin/env bash
# Sets up the machine, builds the command-line program Marlet with the libraries it loads, and runs it
# over the sample backup log: the listing, the translation of every event and the analysis.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
# Marlet, its analysis directory (build/default/Analysis: the class library and the demo rule sets), and
# the rule libraries the translation library loads from beside it (those the tree has).
targets=(Marlet marlet-analysis)
available=$(cmake --build --preset default --target help)
for library in Ambrith Corriden Brannock Pellmont Tessaly Dunmarrow Quenby; do
  grep -qE "^${library}(:| )" <<<"$available" && targets+=("$library")
done
cmake --build --preset default --target "${targets[@]}" -j "$(nproc)"
build/default/bin/Marlet /x /l /t /a samples/sorvik-sample.evt
