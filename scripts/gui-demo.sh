#!/usr/bin/env bash
# Sets up the machine, builds the windowed program Sorvik and opens it over the sample backup log. With
# a display it shows its window; without one it renders the windows through its screenshot mode into
# build/gui-demo/ (main.png, child-1.png, windows.txt) and prints windows.txt.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake --preset default >/dev/null
targets=(Sorvik)
available=$(cmake --build --preset default --target help)
for library in Ambrith Corriden Brannock Pellmont Tessaly Dunmarrow Quenby; do
  grep -qE "^${library}(:| )" <<<"$available" && targets+=("$library")
done
cmake --build --preset default --target "${targets[@]}" -j "$(nproc)"
sample="$PWD/samples/sorvik-sample.evt"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/default/bin/Sorvik "$sample"
fi
out="$PWD/build/gui-demo"
rm -rf "$out"
QT_QPA_PLATFORM=offscreen SORVIK_SCREENSHOT_DIR="$out" build/default/bin/Sorvik "$sample"
cat "$out/windows.txt"
echo "gui-demo: pictures of the windows in $out"
