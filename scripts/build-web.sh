#!/usr/bin/env bash
# Builds the game for the browser into BUILD_DIR (default: build-web); build-web/site/ is then the whole
# web page: index.html, gridlight.js and .wasm, gridlight.data (the tracks) and serve.py to play it on
# this machine. Installs what it needs (Debian's emscripten), builds the libraries once into a cache
# folder (scripts/web-libs.sh; GRIDLIGHT_WEB_CACHE moves it), then the game.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build-web}

# The desktop's development packages of the libraries built for the browser name the versions to build.
packages=(emscripten dpkg-dev tcl cmake make fonts-wqy-microhei
          libfmt-dev nlohmann-json3-dev libglm-dev libcli11-dev libstb-dev
          libbullet-dev libsqlite3-dev libsdl2-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# Debian's emscripten runs its JavaScript tools on the system's Node with Debian's Node modules.
export NODE_PATH=/usr/share/nodejs
# ... and on the system's Python, which it is packaged for: a python3 found first on PATH (a version
# manager's shim) can cost a second of every one of the thousands of compiler calls.
export EMSDK_PYTHON=${EMSDK_PYTHON:-/usr/bin/python3}
libs=$(scripts/web-libs.sh)
emcmake cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DGRIDLIGHT_WEB_LIBS="$libs" > /dev/null
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}" --target gridlight_web
echo "build-web: the page is in $build_dir/site (python3 $build_dir/site/serve.py to play it here)"
