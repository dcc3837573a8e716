#!/usr/bin/env bash
# The browser build's tests: builds the desktop program (the reference) and the web page, installs
# Debian's Chromium and the test driver (puppeteer-core, from npm, without a browser of its own), then
# plays the page in headless Chromium (tests/web). CHROMIUM names another browser.
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v chromium > /dev/null && [ -z "${CHROMIUM:-}" ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -q
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends chromium
fi
scripts/build.sh
BUILD_DIR=${BUILD_WEB_DIR:-build-web} scripts/build-web.sh
cd tests/web
[ -d node_modules/puppeteer-core ] || PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
GRIDLIGHT_SITE="$PWD/../../${BUILD_WEB_DIR:-build-web}/site" GRIDLIGHT_NATIVE="$PWD/../../${BUILD_DIR:-build}/gridlight" \
    node --test --test-concurrency=1
