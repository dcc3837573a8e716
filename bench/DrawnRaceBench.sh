#!/usr/bin/env bash
# Draws a whole race of the level with the most cars at 1280x720 offscreen on Mesa's software
# renderer with two rasteriser threads, and reports the frame times, draw figures and peak memory.
# Budget: median frame <= 16.7 ms, 99th percentile <= 25 ms, peak memory <= 150 MB.
# Usage: bench/DrawnRaceBench.sh [path/to/gridlight] [runs] [more flags for the program]
#   e.g. bench/DrawnRaceBench.sh build/gridlight 1 --overlay all   (the race with the developer overlay)
set -euo pipefail
binary=${1:-build/gridlight}
runs=${2:-1}
shift $(($# < 2 ? $# : 2))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in $(seq 1 "$runs"); do
    rm -f "$work"/store.db*
    LP_NUM_THREADS=2 /usr/bin/time -v "$binary" --offscreen --size 1280x720 --race 47 --autopilot --seed 1 \
        --until finish --store "$work/store.db" --report "$work/report.json" "$@" 2> "$work/time.txt" > /dev/null
    python3 - "$work/report.json" "$work/time.txt" "$run" <<'PY'
import json, re, sys
report = json.load(open(sys.argv[1]))
drawing = report["drawing"]
peak_kb = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", open(sys.argv[2]).read()).group(1))
verdict = lambda ok: "ok" if ok else "OVER"
median, p99, peak = drawing["frameMsMedian"], drawing["frameMsP99"], peak_kb / 1024
print(f"run {sys.argv[3]}: {report['result']} in {report['gameSeconds']:.1f} game s, {drawing['framesDrawn']} frames, "
      f"{drawing['drawCalls']} draws and {drawing['triangles']} triangles a frame; "
      f"frame median {median:.1f} ms ({verdict(median <= 16.7)}), p99 {p99:.1f} ms ({verdict(p99 <= 25.0)}), "
      f"peak memory {peak:.1f} MB ({verdict(peak <= 150.0)})")
PY
done
