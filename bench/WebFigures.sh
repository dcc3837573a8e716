#!/usr/bin/env bash
# The browser build beside the native one: download size, time to the first drawn frame, frame time of
# a drawn race (level 0, the bot driving, seed 1). Run after scripts/test-web.sh has built both.
#   bench/WebFigures.sh [GAME_SECONDS]   (default 30)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
site=${BUILD_WEB_DIR:-build-web}/site
native=${BUILD_DIR:-build}/gridlight

gz() { gzip -9 -c "$@" | wc -c; }
echo "download (bytes, as sent gzip -9 compressed):"
for f in gridlight.wasm gridlight.js gridlight.data index.html page.js; do
    printf '  %-16s %9d raw %9d gzip\n' "$f" "$(stat -c %s "$site/$f")" "$(gz "$site/$f")"
done
printf '  %-16s %9s     %9d gzip\n' "page in all" "" \
    "$(( $(gz "$site/gridlight.wasm") + $(gz "$site/gridlight.js") + $(gz "$site/gridlight.data") ))"
printf '  %-16s %9d raw %9d gzip (its libraries and font come from the system)\n' "native program" \
    "$(stat -c %s "$native")" "$(gz "$native")"

echo "browser (headless Chromium, SwiftShader):"
(cd tests/web && node figures.js "$seconds")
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
