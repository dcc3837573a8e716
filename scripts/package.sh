#!/usr/bin/env bash
# Builds the release into BUILD_DIR (default: build) and makes the Debian package from it; prints the
# package's path. Install it with `sudo apt install ./PATH`.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${SANITIZE:-0}" = 1 ]; then
    echo "package.sh: a sanitizer build is not for packaging; run without SANITIZE=1" >&2
    exit 2
fi
build_dir=${BUILD_DIR:-build}
scripts/install-deps.sh
scripts/build.sh
rm -rf "$build_dir/package"
(cd "$build_dir" && cpack -G DEB > cpack.log 2>&1) || { cat "$build_dir/cpack.log" >&2; exit 1; }
ls "$build_dir"/package/gridlight_*.deb
