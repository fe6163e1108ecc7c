#!/usr/bin/env bash
# The run-time library's files are the same whatever folder they are built
# in: the library alone (alone/CMakeLists.txt, the suite's own rules) made
# by the build's tools in two folders of different names and depths, at
# one SOURCE_DATE_EPOCH, gives the same bytes in every file of lib/513/,
# and no file names the folder it was built in or the source tree.
#
#   same_bytes.sh BUILD_DIR SOURCE_DIR [MODELS [JOBS]]
#
# MODELS (default S) are the memory models built; the families are all.
set -u
build=$(cd "$1" && pwd)
src=$(cd "$2" && pwd)
models=${3:-S}
jobs=${4:-4}
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_rt_bytes.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
first=$work/one
second=$work/a_longer_name/two
export SOURCE_DATE_EPOCH=1700000000
for dir in "$first" "$second"; do
  cmake -S "$src/toolchain/cc/runtime/alone" -B "$dir" -DM513_TOOLS="$build" "-DM513_RT_MODELS=$models" \
    > "$work/configure.log" 2>&1 || { cat "$work/configure.log"; echo "FAIL: the library alone did not configure in $dir"; exit 1; }
  cmake --build "$dir" -j "$jobs" > "$work/build.log" 2>&1 ||
    { tail -n 30 "$work/build.log"; echo "FAIL: the library alone did not build in $dir"; exit 1; }
done
fail=0
libraries=$(find "$first/lib/513" -name '*.lib' | wc -l)
[ "$libraries" -ge 4 ] || { echo "FAIL: only $libraries libraries built"; fail=1; }
if ! diff -r "$first/lib/513" "$second/lib/513"; then
  echo "FAIL: the files differ between the two folders"
  fail=1
fi
for dir in "$first" "$second"; do
  for path in "$dir" "$src" "$build"; do
    named=$(grep -rlaF "$path" "$dir/lib")
    [ -z "$named" ] || { echo "FAIL: these files name $path:"; echo "$named"; fail=1; }
  done
done
exit "$fail"
