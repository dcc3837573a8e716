#!/usr/bin/env bash
# Times start to the first race frame: a headless level-47 race that stops after its first physics step,
# on a fresh store each run, two programs side by side (runs alternate, so both see the same machine).
# Pinned to one core, so that work moved to other threads is counted too. Prints each program's median
# and fastest wall time and the ratio of the medians.
# Usage: bench/StartupBench.sh OLD_PROGRAM NEW_PROGRAM [runs] [core]
set -euo pipefail
if [ $# -lt 2 ]; then
    echo "usage: $0 OLD_PROGRAM NEW_PROGRAM [runs] [core]" >&2
    exit 2
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 - "$1" "$2" "${3:-10}" "${4:-0}" "$work" <<'PY'
import os, statistics, subprocess, sys, time
old, new, runs, core, work = sys.argv[1], sys.argv[2], int(sys.argv[3]), sys.argv[4], sys.argv[5]
times = {old: [], new: []}
for run in range(runs):
    for program in (old, new):
        store = os.path.join(work, "store.db")
        for suffix in ("", "-wal", "-shm", "-journal"):
            if os.path.exists(store + suffix):
                os.remove(store + suffix)
        command = ["taskset", "-c", core, program, "--headless", "--race", "47", "--max-seconds", "0.02",
                   "--store", store]
        start = time.perf_counter()
        done = subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        elapsed = (time.perf_counter() - start) * 1000.0
        if done.returncode != 0:
            sys.exit(f"{program} exited with {done.returncode}")
        times[program].append(elapsed)
for label, program in (("old", old), ("new", new)):
    print(f"{label}: {program}: median {statistics.median(times[program]):.1f} ms, "
          f"fastest {min(times[program]):.1f} ms over {runs} runs")
print(f"old / new (medians): {statistics.median(times[old]) / statistics.median(times[new]):.2f}x")
PY
