#!/usr/bin/env bash
# Writes the seed archives of the Zip fuzzer into fuzz/corpus/Zip/ (zip and 7z from
# scripts/packages): stored, deflated and AES entries (password "pw"), a folder entry, and an
# archive zip writes from a pipe (ZIP64 end records beside an end record that has room).
set -euo pipefail
cd "$(dirname "$0")"
out=$PWD/corpus/Zip
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src/sub" "$out"
printf 'hello hello hello hello\n' > "$work/src/a.txt"
printf '<x>1</x>' > "$work/src/sub/b.xml"
head -c 300 /dev/zero > "$work/src/zeros.bin"
cd "$work/src"
zip -q -r "$out/infozip-deflated.zip" .
zip -q -0 -r "$out/infozip-stored.zip" .
7z a -bd -tzip -mx=0 -mem=AES128 -ppw "$out/7z-aes128-stored.zip" . >/dev/null
7z a -bd -tzip -mx=5 -mem=AES256 -ppw "$out/7z-aes256-deflated.zip" . >/dev/null
printf 'data' | zip -q "$out/zip-streamed-zip64.zip" -
