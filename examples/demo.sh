#!/bin/sh
# `make demo`: builds the example project with the built tools in a fresh
# folder of the build tree and shows what it made: the map list, and the
# ROM ranges of the images when srec_info is there. It fails when a step
# of the build fails or an image is missing, so a broken example cannot
# pass for a demonstration; `make check` runs it as a test.
BUILD=${BUILD:-build}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$BUILD" && pwd) || exit 1
work=${DEMO_WORK:-$root/demo}
# A fresh folder: an output left by an earlier demo must not stand in for
# one this run failed to write.
rm -rf "$work"
mkdir -p "$work" && cp "$here/Makefile" "$here"/*.asm "$work/" || exit 1
make --no-print-directory -C "$work" M513="$root" || { echo "*** demo: the example project did not build"; exit 1; }
for f in example.abs example.mhx example.hex; do
  [ -s "$work/$f" ] || { echo "*** demo: $f was not written"; exit 1; }
done
echo
sed -n '/Mapping List/,/Symbol List/p' "$work/example.mp1" | sed '$d'
if command -v srec_info > /dev/null; then
  echo
  srec_info "$work/example.mhx"
  srec_info "$work/example.hex" -intel
fi
echo
echo "demo: the images are $work/example.mhx and $work/example.hex"
