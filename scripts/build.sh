#!/usr/bin/env bash
# Configures and builds into BUILD_DIR (default: build). SANITIZE=1 builds with ASan and UBSan,
# SANITIZE=thread a Debug build with ThreadSanitizer; WERROR=1 makes every warning an error (CI);
# JOBS sets how many compilers run at once (default: one a core); TARGETS (space-separated) builds only
# those targets and what they need (default: everything).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${BUILD_DIR:-build}
sanitize=${SANITIZE:-0}
flags=(-DCMAKE_BUILD_TYPE=Release -DGRIDLIGHT_SANITIZE=OFF -DGRIDLIGHT_SANITIZE_THREAD=OFF)
if [ "$sanitize" = 1 ]; then
    # Line tables are all a sanitizer's report needs; full debug info took a third of the build.
    flags=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1" -DGRIDLIGHT_SANITIZE=ON
           -DGRIDLIGHT_SANITIZE_THREAD=OFF -DGRIDLIGHT_BENCH=OFF)
elif [ "$sanitize" = thread ]; then
    # The JVM of the JNI tests is not built for ThreadSanitizer and would only add noise.
    flags=(-DCMAKE_BUILD_TYPE=Debug -DGRIDLIGHT_SANITIZE=OFF -DGRIDLIGHT_SANITIZE_THREAD=ON
           -DGRIDLIGHT_BENCH=OFF -DGRIDLIGHT_JNI=OFF)
elif [ "$sanitize" != 0 ]; then
    echo "build.sh: SANITIZE is 0, 1 or thread, not '$sanitize'" >&2
    exit 2
fi
if [ "${WERROR:-0}" = 1 ]; then
    flags+=(-DGRIDLIGHT_WERROR=ON)
else
    flags+=(-DGRIDLIGHT_WERROR=OFF)
fi
cmake -S . -B "$build_dir" "${flags[@]}" > /dev/null
targets=()
for target in ${TARGETS:-}; do
    targets+=(--target "$target")
done
cmake --build "$build_dir" -j "${JOBS:-$(nproc)}" "${targets[@]}"
