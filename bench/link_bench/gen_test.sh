#!/bin/bash
# The benchmark's inputs are sound on a small shape: every generated source
# assembles with qasm513s without a message, each object has the sections
# it should, every external is public in some other object, and the C
# sources compile and link with the host tools.
#   gen_test.sh GENERATOR BINDIR OMFDUMP
set -u
gen=$1 bin=$2 dump=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/link_bench_gen.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "gen_test: $*" >&2; exit 1; }

"$gen" "$work" 9 12 > /dev/null || fail "the generator failed"
cd "$work" || exit 1
[ "$(wc -l < asm.list)" = 9 ] || fail "asm.list does not name 9 sources"
while read -r src; do
  out=$("$bin/qasm513s" -cpu KQ51242 "$src" 2>&1) || fail "qasm513s failed on $src: $out"
  # A clean assembly prints the banner only.
  if printf '%s\n' "$out" | grep -q '\*\*\*'; then fail "qasm513s reported on $src: $out"; fi
done < asm.list
publics=$(while read -r o; do "$dump" "$o" | sed -n 's/^  public [0-9]*: .*name "\(.*\)"$/\1/p'; done < obj.list | sort)
[ "$(printf '%s\n' "$publics" | uniq -d)" = "" ] || fail "a public is defined twice"
[ "$(printf '%s\n' "$publics" | wc -l)" = $((9 * 12)) ] || fail "not one public per section"
while read -r o; do
  [ "$("$dump" "$o" | grep -c 'section record')" = 12 ] || fail "$o does not hold 12 sections"
  mine=$("$dump" "$o" | sed -n 's/^  public [0-9]*: .*name "\(.*\)"$/\1/p' | sort)
  while read -r ext; do
    printf '%s\n' "$publics" | grep -qx "$ext" || fail "$o refers to $ext, which no object defines"
    printf '%s\n' "$mine" | grep -qx "$ext" && fail "$o imports its own $ext"
  done < <("$dump" "$o" | sed -n 's/^  external [0-9]*: .*name "\(.*\)"$/\1/p')
done < obj.list
if command -v gcc > /dev/null && command -v ld > /dev/null; then
  while read -r c; do
    gcc -c -O1 -fno-pic -ffunction-sections -fdata-sections -fno-asynchronous-unwind-tables "$c" || fail "gcc failed on $c"
  done < c.list
  ld -o host.out -e f0000_000 @o.list || fail "the host objects do not link"
fi
exit 0
