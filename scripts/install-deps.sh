#!/usr/bin/env bash
# Installs the Debian packages that Gridlight builds and tests with; only what is missing.
set -euo pipefail

packages=(
    g++ cmake make pkg-config clang-format
    libbullet-dev libsdl2-dev libsqlite3-dev
    libepoxy-dev libegl-dev libgl1-mesa-dri libstb-dev fonts-wqy-microhei fonttools
    libfmt-dev nlohmann-json3-dev libcli11-dev libglm-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    libimgui-dev
    xvfb xdotool
    openjdk-17-jdk-headless
    dpkg-dev file desktop-file-utils appstream groff-base
    sox
)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
