#!/usr/bin/env bash
# Builds the libraries of the browser build once into a cache folder and prints that folder's path
# (its include/ and lib/ are what the web build links). Library sources come from Debian's source
# packages of the same libraries the desktop build uses, fetched with apt through a private source
# list made from the Debian archives this machine already uses; nothing is added to the system's apt
# set-up. The sources are the versions of the desktop's development packages installed here; the cache
# folder's name holds a key of those versions, the emscripten version and the flags. Run by
# scripts/build-web.sh; expects emcc on PATH.
#   GRIDLIGHT_WEB_CACHE   the cache folder (default: ~/.cache/gridlight-web)
set -euo pipefail

web_cache=${GRIDLIGHT_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/gridlight-web}
jobs=${JOBS:-$(nproc)}
emcc_version=$(emcc -dumpversion)
# The libraries are built from the Debian source packages of the versions the desktop build links, so
# both builds run the same code; a point release that changes one of them gives a new build.
source_version() { dpkg-query -W -f='${source:Version}' "$1" 2> /dev/null || true; }
sources=("bullet=$(source_version libbullet-dev)" "sqlite3=$(source_version libsqlite3-dev)"
         "libsdl2=$(source_version libsdl2-dev)")
for pinned in "${sources[@]}"; do
    if [ -z "${pinned#*=}" ]; then
        echo "web-libs: the desktop's development package of ${pinned%=} is not installed" >&2
        exit 1
    fi
done
# Everything built with one emscripten, one set of flags and one set of source versions lives in its
# own folder.
libs_flags="-O3 -fexceptions"
key=$(echo "$libs_flags ${sources[*]}" | md5sum | cut -c1-8)
prefix="$web_cache/libs-emcc$emcc_version-$key"
# The libraries are static: the only programs their configuration links are its feature checks, several
# hundred for SDL, and an optimised emscripten link (JavaScript minifier, wasm-opt) took most of their
# time. They link unoptimised; the libraries' own code is compiled with libs_flags all the same.
check_link_flags="-O0"
apt_dir="$web_cache/apt"
src_dir="$web_cache/src-$key"

say() { echo "web-libs: $*" >&2; }

# A source list of deb-src lines for the Debian archives apt already reads, with its own state
# folders, so apt-get source works as any user without touching /etc/apt.
apt_private() {
    apt-get -o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts="$apt_dir/parts" \
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" \
        -o Dir::State::Status="$apt_dir/status" -o Debug::NoLocking=1 -q "$@"
}

fetch_sources() {
    local stamp="$src_dir/.fetched"
    [ -f "$stamp" ] && return 0
    mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$src_dir"
    : > "$apt_dir/status"
    apt-get indextargets --format '$(SITE) $(RELEASE) $(COMPONENT) $(ORIGIN) $(IDENTIFIER)' |
        awk '$4 == "Debian" && $5 == "Packages" {
                 print "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] " $1 " " $2 " " $3
             }' | sort -u > "$apt_dir/sources.list"
    if [ ! -s "$apt_dir/sources.list" ]; then
        say "apt reads no Debian archive here (run apt-get update first); cannot fetch library sources"
        return 1
    fi
    say "fetching library sources through apt: ${sources[*]}"
    apt_private update > "$apt_dir/update.log" 2>&1 || { cat "$apt_dir/update.log" >&2; return 1; }
    rm -rf "${src_dir:?}"/*
    if ! (cd "$src_dir" && apt_private source "${sources[@]}" > "$apt_dir/source.log" 2>&1); then
        cat "$apt_dir/source.log" >&2
        say "the archive lacks one of ${sources[*]}, the versions the desktop build links;" \
            "upgrade them (apt-get install --only-upgrade libbullet-dev libsqlite3-dev libsdl2-dev)"
        return 1
    fi
    touch "$stamp"
}

source_folder() { # the unpacked source tree of a Debian source package
    find "$src_dir" -mindepth 1 -maxdepth 1 -type d -name "$1-*" | head -n 1
}

build_bullet() {
    say "building Bullet"
    local src build
    src=$(source_folder bullet)
    build="$web_cache/build/bullet"
    rm -rf "$build" && mkdir -p "$build"
    emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_CXX_FLAGS="$libs_flags" -DCMAKE_C_FLAGS="$libs_flags" \
        -DBUILD_SHARED_LIBS=OFF -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_OPENGL3_DEMOS=OFF \
        -DBUILD_EXTRAS=OFF -DBUILD_UNIT_TESTS=OFF -DBUILD_PYBULLET=OFF -DBUILD_BULLET3=OFF \
        -DUSE_GRAPHICAL_BENCHMARK=OFF -DINSTALL_LIBS=ON > "$build.log" 2>&1 ||
        { tail -40 "$build.log" >&2; return 1; }
    cmake --build "$build" -j "$jobs" --target install >> "$build.log" 2>&1 ||
        { tail -40 "$build.log" >&2; return 1; }
}

build_sqlite() {
    say "building SQLite"
    local src build
    src=$(source_folder sqlite3)
    build="$web_cache/build/sqlite3"
    rm -rf "$build" && mkdir -p "$build" "$prefix/lib" "$prefix/include"
    # The amalgamation is made by the native tools of the source tree, then compiled for the browser.
    (cd "$build" && "$src/configure" --disable-tcl > "$build.log" 2>&1 && make sqlite3.c >> "$build.log" 2>&1) ||
        { tail -40 "$build.log" >&2; return 1; }
    # One thread, no extensions to load; the rest as the desktop library.
    emcc $libs_flags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
        -c "$build/sqlite3.c" -o "$build/sqlite3.o"
    rm -f "$prefix/lib/libsqlite3.a"
    emar rcs "$prefix/lib/libsqlite3.a" "$build/sqlite3.o"
    cp "$build/sqlite3.h" "$prefix/include/"
}

build_sdl2() {
    say "building SDL2"
    local src build
    src=$(source_folder libsdl2)
    build="$web_cache/build/sdl2"
    rm -rf "$build" && mkdir -p "$build"
    emcmake cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
        -DCMAKE_C_FLAGS="$libs_flags" -DCMAKE_EXE_LINKER_FLAGS="$check_link_flags" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
        -DSDL_THREADS=OFF > "$build.log" 2>&1 || { tail -40 "$build.log" >&2; return 1; }
    cmake --build "$build" -j "$jobs" --target install >> "$build.log" 2>&1 ||
        { tail -40 "$build.log" >&2; return 1; }
}

# stb's implementations, which the desktop gets compiled in Debian's libstb.
build_stb() {
    say "building stb"
    local build="$web_cache/build/stb"
    rm -rf "$build" && mkdir -p "$build" "$prefix/lib"
    local name
    for name in image image_write truetype rect_pack; do
        printf '#define STB_%s_IMPLEMENTATION\n#include <stb_%s.h>\n' "${name^^}" "$name" > "$build/$name.c"
        emcc $libs_flags -isystem /usr/include/stb -c "$build/$name.c" -o "$build/$name.o"
    done
    rm -f "$prefix/lib/libstb.a"
    emar rcs "$prefix/lib/libstb.a" "$build"/*.o
}

# Header-only libraries get a folder of their own, so the web build never sees all of /usr/include.
link_headers() {
    mkdir -p "$prefix/include"
    local name
    for name in fmt nlohmann glm CLI stb; do
        ln -sfn "/usr/include/$name" "$prefix/include/$name"
    done
}

# A library counts as built only once its whole install has finished: its stamp is written last, so an
# install cut short (a full disk, Ctrl+C, a killed job) is built again on the next run instead of
# leaving a half-installed library that the game then fails to link against.
build_once() {
    local stamp="$prefix/.built-$1"
    [ -f "$stamp" ] && return 0
    "build_$1"
    mkdir -p "$prefix"
    touch "$stamp"
}

fetch_sources
build_once bullet
build_once sqlite
build_once sdl2
build_once stb
link_headers
echo "$prefix"
