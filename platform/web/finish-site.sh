#!/usr/bin/env bash
# Finishes the web page in SITE after the program's link: copies the page's own files from SOURCE
# (platform/web), writes page.js with the sizes of the files the loading bar counts and sw.js with the
# site's version (a hash of every file it keeps) and list, then a gzip (.gz) and a Brotli (.br) copy of
# each file that compresses, for servers that send precompressed files.
#   finish-site.sh SOURCE SITE
set -euo pipefail
source=$1
site=$2
cd "$site"
cp "$source/index.html" "$source/gridlight.webmanifest" "$source/serve.py" .
size() { stat -c %s "$1"; }
sed -e "s/@WASM_BYTES@/$(size gridlight.wasm)/" -e "s/@DATA_BYTES@/$(size gridlight.data)/" \
    "$source/page.js" > page.js

# What the service worker keeps: everything the page loads. The version changes with any of them.
kept=(index.html page.js gridlight.js gridlight.wasm gridlight.data gridlight.webmanifest
      icons/192/gridlight.png icons/512/gridlight.png)
version=$(cat "${kept[@]}" | sha256sum | cut -c1-16)
list=$(printf "'%s', " "${kept[@]}")
sed -e "s/@VERSION@/$version/" -e "s|@FILES@|${list%, }|" "$source/sw.js" > sw.js

# Compressed copies (PNG is compressed already). The originals stay for servers that compress on the
# fly and for Node, which reads the files directly.
for file in index.html page.js sw.js gridlight.js gridlight.wasm gridlight.data gridlight.webmanifest; do
    gzip -9 -n -c "$file" > "$file.gz"
    brotli -q 11 -f -o "$file.br" "$file"
    touch -r "$file" "$file.gz" "$file.br"
done
