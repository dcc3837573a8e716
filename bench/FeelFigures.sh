#!/usr/bin/env bash
# The race's feel measured from outside, through the report's player fields: steering taps on the
# on-screen button at about 90 km/h, and a nitro burst per car against the same run without it.
# Every run is a headless race of level 0 driven by a script, the throttle held from the first frame.
# Usage: bench/FeelFigures.sh [path/to/gridlight] [taps|nitro|all]
set -euo pipefail
binary=${1:-build/gridlight}
what=${2:-all}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 - "$binary" "$what" "$work" <<'PY'
import json, math, os, sqlite3, subprocess, sys

binary, what, work = sys.argv[1], sys.argv[2], sys.argv[3]
PAD = "RaceUI/IngamePanel/"

def store_for(car):
    path = os.path.join(work, f"car{car}.db")
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
    db.execute("INSERT INTO settings VALUES('VZ_Car', ?)", (car,))
    db.execute("INSERT INTO settings VALUES('VZ_CarsOwned', ?)", (f"{car},",))
    db.commit()
    db.close()
    return path

def run(car, seconds, steps):
    script = os.path.join(work, "script.txt")
    with open(script, "w") as f:
        f.write(f"@0 hold {PAD}Button_Throttle 1\n")
        for step in steps:
            f.write(step + "\n")
    report = os.path.join(work, "report.json")
    subprocess.run([binary, "--headless", "--race", "0", "--seed", "1", "--store", store_for(car),
                    "--script", script, "--max-seconds", f"{seconds:.4f}", "--report", report],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return json.load(open(report))

def heading(report):
    return math.radians(report["playerHeadingDeg"])

def turn_deg(a, b):
    d = math.degrees(heading(b) - heading(a))
    return (d + 180.0) % 360.0 - 180.0

def sideways(a, b):
    # How far b stands to the right of a, across a's heading, m.
    h = heading(a)
    right = (math.cos(h), -math.sin(h))  # forward (sin h, cos h) in x, z
    dx = b["playerPosition"][0] - a["playerPosition"][0]
    dz = b["playerPosition"][2] - a["playerPosition"][2]
    return dx * right[0] + dz * right[1]

def ahead(a, b):
    h = heading(a)
    dx = b["playerPosition"][0] - a["playerPosition"][0]
    dz = b["playerPosition"][2] - a["playerPosition"][2]
    return dx * math.sin(h) + dz * math.cos(h)

def taps():
    car = 0
    t = 6.0
    while run(car, t, [])["playerSpeedKmh"] < 90.0 and t < 30.0:
        t += 0.1
    print(f"taps on Button_Left, car {car} at {run(car, t, [])['playerSpeedKmh']:.0f} km/h, {t:.1f} s into the race")
    print("  tap s | sideways 1 s after the press | 1 s after the release | heading at release | +0.5 s later | growth")
    for length in (0.05, 0.15, 0.3):
        steps = [f"@{t:.4f} hold {PAD}Button_Left 2", f"+{length} release 2"]
        def pair(end):
            return run(car, end, []), run(car, end, steps)
        a1, b1 = pair(t + 1.0)
        a2, b2 = pair(t + length + 1.0)
        ar, br = pair(t + length)
        ah, bh = pair(t + length + 0.5)
        at_release = turn_deg(ar, br)
        later = turn_deg(ah, bh)
        growth = (later - at_release) / at_release * 100.0 if abs(at_release) > 1e-6 else 0.0
        print(f"  {length:5.2f} | {abs(sideways(a1, b1)):6.2f} m | {abs(sideways(a2, b2)):6.2f} m | "
              f"{abs(at_release):6.2f} deg | {abs(later):6.2f} deg | {growth:+5.0f} %")

def nitro():
    # The gauge holds 0.14 at 7 s, which burns for 0.7 s.
    print("nitro pressed 7 s into the race, against the same run without it: at the burst's end (7.7 s) and at 10 s")
    print("  car | nitro stat | gained by 7.7 s | turned by 7.7 s | gained by 10 s | turned by 10 s")
    for car in range(10):
        cells = []
        for end in (7.7, 10.0):
            plain = run(car, end, [])
            burst = run(car, end, ["@7 key N"])
            cells.append(f"{ahead(plain, burst):+7.2f} m | {abs(turn_deg(plain, burst)):5.2f} deg")
        print(f"  {car:3d} | {NITRO[car]:4d} | " + " | ".join(cells))

# The catalogue's nitro rating of cars 0..9 (src/game/data/DefaultCatalogue.cpp).
NITRO = [0, 3, 5, 7, 8, 10, 2, 8, 15, 18]
if what in ("taps", "all"):
    taps()
if what in ("nitro", "all"):
    nitro()
PY
