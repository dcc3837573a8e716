#!/usr/bin/env bash
# The browser build beside the native one: download size, time to the first drawn frame, frame time of
# a drawn race (level 0, the bot driving, seed 1). Run after scripts/test-web.sh has built both.
# BASE_SITE names another build's site/ folder to measure side by side in the same run (the sites take
# turns); pin the run to two cores with taskset for steady figures.
#   [BASE_SITE=OTHER/site] bench/WebFigures.sh [GAME_SECONDS] [RUNS]   (default 30, 5)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
runs=${2:-5}
site=$(realpath "${BUILD_WEB_DIR:-build-web}/site")
native=${BUILD_DIR:-build}/gridlight

size() { if [ -f "$1" ]; then stat -c %s "$1"; else echo 0; fi; }
echo "files of the page (bytes: raw, and the copies serve.py sends):"
total_br=0
for f in index.html page.js gridlight.js gridlight.wasm gridlight.data gridlight.webmanifest sw.js; do
    printf '  %-22s %9d raw %9d gzip %9d br\n' "$f" "$(size "$site/$f")" "$(size "$site/$f.gz")" \
        "$(size "$site/$f.br")"
    total_br=$((total_br + $(size "$site/$f.br")))
done
printf '  %-22s %9s     %9s      %9d br\n' "in all" "" "" "$total_br"
printf '  %-22s %9d raw (its libraries and font come from the system)\n' "native program" "$(size "$native")"

echo "browser (headless Chromium, SwiftShader; downloadBytes as served by each site's serve.py):"
sites=("$site")
[ -n "${BASE_SITE:-}" ] && sites+=("$(realpath "$BASE_SITE")")
(cd tests/web && node figures.js "$seconds" "$runs" "${sites[@]}")
echo "native (--offscreen on Mesa's llvmpipe; a window on the same machine draws the same frames):"
store=$(mktemp -d)
start=$(date +%s.%N)
"$native" --offscreen --race 0 --seed 1 --max-seconds 0.016 --store "$store/first.db" > /dev/null
echo "  start to first frame drawn: $(echo "($(date +%s.%N) - $start) * 1000" | bc | cut -d. -f1) ms"
"$native" --offscreen --race 0 --autopilot --seed 1 --max-seconds "$seconds" --store "$store/race.db" --report - |
    python3 -c 'import json, sys; r = json.load(sys.stdin); d = r["drawing"]
print("  frameMsMedian %.2f  frameMsP99 %.2f  frames per wall second %.1f" %
      (d["frameMsMedian"], d["frameMsP99"], r["frames"] / r["wallSeconds"]))'
rm -rf "$store"
