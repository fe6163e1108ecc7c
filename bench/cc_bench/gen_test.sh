#!/bin/bash
# The benchmark's source is sound on a small shape: ccores takes it at the
# highest warning level without a message, and so does gcc -fsyntax-only
# -std=c89 -pedantic, where gcc is on the machine.
#   gen_test.sh GENERATOR CCORES
set -u
gen=$1 ccores=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/cc_bench_gen.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail() { echo "gen_test: $*" >&2; exit 1; }
cd "$work" || exit 1

# 19 functions: two whole groups and a part of a third.
"$gen" bench.c 19 7 || fail "the generator failed"
[ "$(grep -c '^int f[0-9]*_[0-9]*(int n, long m, float x)$' bench.c)" = 19 ] || fail "bench.c does not define 19 functions"
"$gen" again.c 19 7 && cmp -s bench.c again.c || fail "the same arguments wrote different sources"
out=$("$ccores" -w5 bench.c bench.s 2>&1) || fail "ccores failed: $out"
[ -z "$out" ] || fail "ccores reported: $out"
if command -v gcc > /dev/null; then
  out=$(gcc -fsyntax-only -std=c89 -pedantic -Wall bench.c 2>&1) || fail "gcc failed: $out"
  [ -z "$out" ] || fail "gcc reported: $out"
fi
exit 0
