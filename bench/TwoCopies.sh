#!/usr/bin/env bash
# Two copies of the game started together on one store, one buying a car in the menus, the other
# winning a race, over and over. Each round checks that nothing was lost: coins plus the prices of
# everything owned equal the start's coins plus what the race paid, or one copy was refused with a
# message. Usage: bench/TwoCopies.sh [path/to/gridlight] [rounds]
set -euo pipefail
binary=${1:-build/gridlight}
rounds=${2:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/buy.txt" <<'SCRIPT'
@0 wait-scene MainScreen 10
+0.2 tap Canvas/PANEL_BOTTOM/ButtonRace
+0.2 tap Canvas/PANEL_CARSELECTION/ButtonNext
+0.2 tap Canvas/PANEL_BOTTOM/ButtonBuyCar
+0.5 quit
SCRIPT

for round in $(seq 1 "$rounds"); do
    rm -f "$work"/store.db* "$work"/*.json "$work"/*.err
    python3 - "$work/store.db" <<'PY'
import sqlite3, sys
db = sqlite3.connect(sys.argv[1])
db.execute("CREATE TABLE settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID")
db.executemany("INSERT INTO settings VALUES(?, ?)", [("VZ_Coins", 100000), ("VZ_CarsOwned", "0,"),
               ("VZ_Car", 0), ("VZ_AvatarsOwned", "0,"), ("VZ_Avatar", 0)])
db.commit()
PY
    set +e
    "$binary" --headless --store "$work/store.db" --script "$work/buy.txt" --until quit --max-seconds 60 \
        --report "$work/buy.json" > /dev/null 2> "$work/buy.err" &
    buyer=$!
    "$binary" --headless --store "$work/store.db" --race 0 --autopilot --seed "$round" --until finish \
        --report "$work/race.json" > /dev/null 2> "$work/race.err" &
    racer=$!
    wait $buyer; buyStatus=$?
    wait $racer; raceStatus=$?
    set -e
    "$binary" --dump-store --store "$work/store.db" > "$work/dump.json"
    python3 - "$work" "$round" "$buyStatus" "$raceStatus" <<'PY'
import json, os, sys
work, round_, buy_status, race_status = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
CAR_PRICES = [0, 5000, 25000, 75000, 150000, 300000, 500000, 750000, 1000000, 1500000]
AVATAR_PRICES = [0, 1000, 2000, 5000, 7000, 8000, 8000, 8000, 10000, 12500,
                 15000, 17500, 20000, 25000, 30000, 35000, 40000, 45000, 50000, 75000]
dump = json.load(open(os.path.join(work, "dump.json")))
owned = lambda key: [int(piece) for piece in dump.get(key, "").split(",") if piece]
spent = sum(CAR_PRICES[i] for i in owned("VZ_CarsOwned")) + sum(AVATAR_PRICES[i] for i in owned("VZ_AvatarsOwned"))
refused = [name for name in ("buy", "race")
           if "in use by another copy" in open(os.path.join(work, name + ".err")).read()]
paid = 0
if race_status == 0 and os.path.exists(os.path.join(work, "race.json")):
    report = json.load(open(os.path.join(work, "race.json")))
    paid = report["coinsAfter"] - report["coinsBefore"] if report.get("payoutKept", True) else 0
held = dump.get("VZ_Coins", 0) + spent
verdict = "ok" if held == 100000 + paid else "LOST"
print(f"round {round_}: buyer {buy_status}, racer {race_status}, refused {','.join(refused) or 'none'}, "
      f"coins {dump.get('VZ_Coins', 0)} + owned {spent} = {held}, start 100000 + paid {paid}: {verdict}")
PY
done
