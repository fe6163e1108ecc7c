#!/bin/bash
# The analyser front end's benchmark: the cost of recording. A generated
# source of FUNCS functions (2000 by default) with objects, calls, loops
# and enumerators, run through anacom and through ccores in interleaved
# rounds (bench/bench_timing.sh), medians of RUNS rounds, with the
# instructions of one run under callgrind beside them (INSTR=0 leaves
# them out), then each one's parser-phase time from -zcom=s: anacom's
# includes the recording and the writing of the three files, ccores's
# parser phase is the same parse without them.
# Run by hand:
#
#   bench/anacom/anacom_bench.sh [BUILD [FUNCS]]
set -u
BUILD=${1:-build}
FUNCS=${2:-2000}
RUNS=${RUNS:-5}
((RUNS >= 5)) || echo "anacom_bench: RUNS=$RUNS; medians of fewer than five rounds say little"
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
root=$(cd "$BUILD" 2> /dev/null && pwd) || { echo "anacom_bench: no $BUILD" >&2; exit 1; }
bin=$root/bin lib=$root/lib/513
work=$(mktemp -d /tmp/anacom_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

awk -v n="$FUNCS" 'BEGIN {
  print "enum mode { OFF, ON = 4 };"
  print "struct rec { int key; char *name; struct rec *next; };"
  print "int total;"
  for (i = 0; i < n; i++) {
    printf "static struct rec r%d = { %d, 0, 0 };\n", i, i
    printf "int f%d(int a, struct rec *p)\n{\n  int i, s = 0;\n", i
    printf "  for (i = 0; i < a; i++)\n    s += p->key * i + ON;\n"
    printf "  if (s > %d)\n    total += s;\n", i % 97
    if (i > 0) printf "  return f%d(s, &r%d) + OFF;\n}\n", i - 1, i; else printf "  return s;\n}\n"
  }
}' > bench.i
an=("$bin/anacom" "-zfe=Mb$lib/qcc513_a.msg" bench.i)
cc=("$bin/ccores" "-zfe=Mb$lib/qcc513_a.msg" bench.i cc.asm)
"${an[@]}" > /dev/null || { echo "anacom_bench: anacom failed" >&2; exit 1; }

bt_add anacom "${an[@]}"
bt_add ccores "${cc[@]}"
echo "$FUNCS functions, $(stat -c %s bench.i) bytes; $RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
echo "$(bt_load) after"
declare -A counted=()
if [ "${INSTR:-1}" = 1 ]; then
  counted[anacom]=$(bt_count "${an[@]}")
  counted[ccores]=$(bt_count "${cc[@]}")
fi
printf '%-10s %9s %11s %14s  %s\n' run ms "peak KiB" instructions exit
for n in "${bt_names[@]}"; do
  printf '%-10s %9s %11s %14s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "${counted[$n]:--}" "$(bt_rc "$n")"
done
echo "database: xref.q $(stat -c %s xref.q), grf.q $(stat -c %s grf.q), xcall.q $(stat -c %s xcall.q) bytes"
# The parser phase alone, as each program times it.
echo "anacom $("${an[0]}" -zcom=s "${an[@]:1}" | grep '^time parser')"
echo "ccores $("${cc[0]}" -zcom=s "${cc[@]:1}" | grep '^time parser')"
