#!/usr/bin/env bash
# The browser build's tests: builds the desktop program (the reference) and the web page, installs
# Debian's Chromium and the test driver (puppeteer-core, from npm, without a browser of its own), then
# plays the page in headless Chromium (tests/web). CHROMIUM names another browser.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
# Debian's Chromium, and npm for the test driver. A Node.js from outside Debian brings its own npm and
# conflicts with Debian's npm package, so that is installed only when no npm is there.
wanted=()
command -v chromium > /dev/null || [ -n "${CHROMIUM:-}" ] || wanted+=(chromium)
command -v npm > /dev/null || wanted+=(npm)
if [ ${#wanted[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${wanted[@]}"
fi
TARGETS=gridlight scripts/build.sh # the native program the page is compared with, nothing else
BUILD_DIR=${BUILD_WEB_DIR:-build-web} scripts/build-web.sh
cd tests/web
[ -d node_modules/puppeteer-core ] || PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
GRIDLIGHT_SITE="$PWD/../../${BUILD_WEB_DIR:-build-web}/site" GRIDLIGHT_NATIVE="$PWD/../../${BUILD_DIR:-build}/gridlight" \
    node --test --test-concurrency=1
