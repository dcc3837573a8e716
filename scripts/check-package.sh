#!/usr/bin/env bash
# Unpacks the Debian package given (or the one scripts/package.sh made) into a temporary folder and
# runs the unpacked game there through a whole headless race, with a bare environment and from
# another folder, so that nothing can reach the source or build tree. Fails on any sign it did, and on
# any error lintian finds in the package (installed when missing).
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
if ! command -v lintian > /dev/null; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends lintian
fi
deb=${1:-$(ls "${BUILD_DIR:-build}"/package/gridlight_*.deb)}
deb=$(realpath "$deb")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$deb" "$work/root"
mkdir "$work/home"
game="$work/root/usr/games/gridlight"

fail() { echo "check-package.sh: $*" >&2; exit 1; }

lintian --fail-on error "$deb" > "$work/lintian.txt" 2>&1 || {
    cat "$work/lintian.txt" >&2
    fail "lintian found errors in $(basename "$deb")"
}

depends=$(dpkg-deb -f "$deb" Depends)
for library in libbullet libsqlite3 libstdc++6 libsdl2; do
    [[ $depends == *"$library"* ]] || fail "Depends lacks $library: $depends"
done
[ -f "$work/root/usr/share/games/gridlight/baked/track0.collision" ] || fail "no collision bakes in the package"
if grep -aqF "$source_dir" "$game"; then
    fail "the program names the source tree $source_dir"
fi

cd "$work"
env -i HOME="$work/home" PATH=/usr/bin:/bin "$game" --help > help.txt || fail "--help failed"
env -i HOME="$work/home" PATH=/usr/bin:/bin "$game" --headless --race 0 --autopilot --seed 1 \
    --until finish --max-seconds 900 --report report.json --log game.log || fail "the race did not run"

grep -q '"result": "\(won\|lost\)"' report.json || fail "the race did not end: $(cat report.json)"
[ -f "$work/home/.local/share/gridlight/settings.db" ] || fail "no profile in the user's data folder"
if grep -q "collision bake is refused" game.log; then
    fail "the unpacked game refused its collision bakes: $(grep 'collision bake' game.log)"
fi
if grep -q "Cannot read track file" game.log; then
    fail "the unpacked game did not find its tracks: $(grep 'track file' game.log)"
fi
echo "check-package.sh: $(basename "$deb") unpacked and raced level 0 ($(grep -o '"result": "[a-z]*"' report.json))"
