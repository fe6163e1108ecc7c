#!/bin/bash
# The preprocessor benchmark: a macro-heavy source (LINES lines of calls
# of nested function-like macros with pasting, stringizing and #if
# blocks, 20000 by default) preprocessed by ppcores and by Debian's cpp
# (-undef -nostdinc) in interleaved rounds (bench/bench_timing.sh), so
# that neither always goes first; each figure is the median of RUNS
# rounds, with the median peak memory and the instructions of one run of
# each under callgrind (INSTR=0 leaves them out). Run by hand:
#
#   bench/cpp/cpp_bench.sh [BUILD [LINES]]
set -u
BUILD=${1:-build}
LINES=${2:-20000}
RUNS=${RUNS:-5}
((RUNS >= 5)) || echo "cpp_bench: RUNS=$RUNS; medians of fewer than five rounds say little"
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
bin=$(cd "$BUILD/bin" 2> /dev/null && pwd) || { echo "cpp_bench: no $BUILD/bin" >&2; exit 1; }
command -v cpp > /dev/null || { echo "cpp_bench: cpp is not on this machine" >&2; exit 1; }
work=$(mktemp -d /tmp/cpp_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

{
  cat << 'HEAD'
#define CAT(a, b) a ## b
#define XCAT(a, b) CAT(a, b)
#define STR(x) #x
#define XSTR(x) STR(x)
#define MAX(a, b) ((a) > (b) ? (a) : (b))
#define MIN(a, b) ((a) < (b) ? (a) : (b))
#define CLAMP(x, lo, hi) MIN(MAX(x, lo), hi)
#define FIELD(s, n) ((s)->XCAT(field_, n))
#define TWICE(x) (x) + (x)
#define FOUR(x) TWICE(TWICE(x))
#define LEVEL 3
HEAD
  awk -v n="$LINES" 'BEGIN {
    for (i = 0; i < n; i++) {
      if (i % 50 == 0) printf "#if LEVEL > %d && defined(CAT)\n", i % 5
      printf "int XCAT(v_, %d) = CLAMP(FOUR(%d), MIN(%d, LEVEL), FIELD(p, %d)); char *s%d = XSTR(CAT(a, %d));\n", i, i, i, i % 7, i, i
      if (i % 50 == 49) printf "#else\nint skipped_%d;\n#endif\n", i
    }
    if (n % 50) print "#endif"
  }'
} > bench.c
out=$("$bin/ppcores" -Xa bench.c p.i 2>&1) || { echo "cpp_bench: ppcores failed:" >&2; printf '%s\n' "$out" | head >&2; exit 1; }
cpp -undef -nostdinc bench.c -o c.i 2> /dev/null || { echo "cpp_bench: cpp failed" >&2; exit 1; }

bt_add ppcores "$bin/ppcores" -Xa bench.c p.i
bt_add "cpp -undef -nostdinc" cpp -undef -nostdinc bench.c -o c.i
echo "$LINES lines, $(stat -c %s bench.c) bytes; $RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
echo "$(bt_load) after"
# Instructions of one run under callgrind with the processes it starts
# (cpp's driver leaves the work to cc1).
count() {
  command -v valgrind > /dev/null || { echo "-"; return; }
  valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$work/cg.%p" "$@" > /dev/null 2>&1
  cat "$work"/cg.* 2> /dev/null | awk '/^summary:/ { n += $2 } END { if (n) printf "%.0f\n", n; else print "-" }'
  rm -f "$work"/cg.*
}
declare -A counted=()
if [ "${INSTR:-1}" = 1 ]; then
  counted[ppcores]=$(count "$bin/ppcores" -Xa bench.c p.i)
  counted["cpp -undef -nostdinc"]=$(count cpp -undef -nostdinc bench.c -o c.i)
fi
printf '%-22s %9s %11s %14s  %s\n' preprocessor ms "peak KiB" instructions exit
for n in "${bt_names[@]}"; do
  printf '%-22s %9s %11s %14s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "${counted[$n]:--}" "$(bt_rc "$n")"
done
