#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). SANITIZE=1 builds with ASan and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
sanitize=${SANITIZE:-0}
flags=(-DCMAKE_BUILD_TYPE=Release)
if [ "$sanitize" = 1 ]; then
    # Line tables are all a sanitizer's report needs; full debug info took a third of the build.
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" -DGRIDLIGHT_SANITIZE=ON
           -DGRIDLIGHT_BENCH=OFF)
fi
cmake -S . -B "$build_dir" "${flags[@]}" > /dev/null
cmake --build "$build_dir" -j "$(nproc)"
