#!/usr/bin/env bash
# Builds Debug with ThreadSanitizer into BUILD_DIR (default: build-tsan) and runs the tests of the parts
# that use threads (THREADED_TEST_SOURCES in tests/CMakeLists.txt: background scene loads and the
# loading scene, host callbacks posted from other threads, the audio device's callback, the collision
# tree built alongside, the program loading a race in the background). Any race the sanitizer sees
# fails its test.
set -euo pipefail
cd "$(dirname "$0")/.."
export BUILD_DIR=${BUILD_DIR:-build-tsan}
scripts/install-deps.sh
SANITIZE=thread scripts/build.sh
cd "$BUILD_DIR"
TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}" \
    ctest --output-on-failure -j "${JOBS:-$(nproc)}"
