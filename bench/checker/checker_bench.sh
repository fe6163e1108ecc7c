#!/bin/bash
# The rule checker's benchmark: a generated source of FUNCS functions
# (2000 by default) with constants and loops the lexer checks see. Two
# pairs, each in interleaved rounds (bench/bench_timing.sh), medians of
# RUNS rounds, with the instructions of one run under callgrind beside
# them (INSTR=0 leaves them out):
#   - chkdrv on the source against running chkcpp and chkcom by hand;
#   - chkcom against ccores on the preprocessed source, with each one's
#     parser-phase time from -zcom=s.
# Run by hand:
#
#   bench/checker/checker_bench.sh [BUILD [FUNCS]]
set -u
BUILD=${1:-build}
FUNCS=${2:-2000}
RUNS=${RUNS:-5}
((RUNS >= 5)) || echo "checker_bench: RUNS=$RUNS; medians of fewer than five rounds say little"
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
root=$(cd "$BUILD" 2> /dev/null && pwd) || { echo "checker_bench: no $BUILD" >&2; exit 1; }
bin=$root/bin lib=$root/lib/513
work=$(mktemp -d /tmp/checker_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

awk -v n="$FUNCS" 'BEGIN {
  print "typedef unsigned char u8;"
  for (i = 0; i < n; i++) {
    printf "static u8 t%d[4] = { 1, 2, 3, 4 };\n", i
    printf "u8 f%d(u8 a)\n{\n  u8 i, s = 0;\n  for (i = 0; i < 4; i++)\n    s += t%d[i] * a + %d;\n", i, i, i % 97
    printf "  if (s > 0x7f)\n    return (u8)(s - 1.5);\n  return s;\n}\n"
  }
}' > bench.c
items='t;e;m;pa'
pp=("$bin/chkcpp" -Xa "-msg=$lib/cpp513_a.chk" -Y "$lib/include" -h "$items" bench.c bench.i)
fe=("$bin/chkcom" -Xa "-zfe=Mb$lib/qcc513_a.chk" -zfe=W4 -h "$items" bench.i bench.asm)
"${pp[@]}" > /dev/null || { echo "checker_bench: chkcpp failed" >&2; exit 1; }

bt_add chkdrv "$bin/chkdrv" --cc qcc513 --check t:e:m:pa --o r.txt bench.c
bt_add "chkcpp + chkcom" sh -c "$(printf '%q ' "${pp[@]}") > pp.msg; $(printf '%q ' "${fe[@]}") > fe.msg"
bt_add chkcom "${fe[@]}"
bt_add ccores "$bin/ccores" "-zfe=Mb$lib/qcc513_a.msg" bench.i cc.asm
echo "$FUNCS functions, $(stat -c %s bench.c) bytes; $RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
echo "$(bt_load) after"
declare -A counted=()
if [ "${INSTR:-1}" = 1 ]; then
  counted[chkdrv]=$(bt_count "$bin/chkdrv" --cc qcc513 --check t:e:m:pa --o r.txt bench.c)
  counted["chkcpp + chkcom"]=$(bt_count sh -c "$(printf '%q ' "${pp[@]}") > pp.msg; $(printf '%q ' "${fe[@]}") > fe.msg")
  counted[chkcom]=$(bt_count "${fe[@]}")
  counted[ccores]=$(bt_count "$bin/ccores" "-zfe=Mb$lib/qcc513_a.msg" bench.i cc.asm)
fi
printf '%-18s %9s %11s %14s  %s\n' run ms "peak KiB" instructions exit
for n in "${bt_names[@]}"; do
  printf '%-18s %9s %11s %14s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "${counted[$n]:--}" "$(bt_rc "$n")"
done
# The parser phase alone, as each program times it.
echo "chkcom $("$bin/chkcom" -zcom=s "${fe[@]:1}" | grep '^time parser')"
echo "ccores $("$bin/ccores" "-zfe=Mb$lib/qcc513_a.msg" -zcom=s bench.i cc.asm | grep '^time parser')"
