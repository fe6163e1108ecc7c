#!/bin/bash
# The compiler benchmark: the generator's source of FUNCTIONS functions
# (4000 by default, about 5 MB) compiled by ccores and checked by
# gcc -fsyntax-only -std=c89, in interleaved rounds (bench/bench_timing.sh)
# so that neither always goes first; each figure is the median of RUNS
# rounds, with the median peak memory and, where valgrind is, the
# instructions of one run of each under callgrind (INSTR=0 leaves them
# out). Run by hand:
#
#   bench/cc_bench/cc_bench.sh [BUILD [FUNCTIONS]]
#
# Environment: RUNS (5), CCORES_FLAGS (further options of ccores, "-O" say),
# CC_BENCH_WORK (the work folder; a fresh one under /tmp by default,
# removed at the end unless KEEP=1).
set -u
BUILD=${1:-build}
FUNCTIONS=${2:-4000}
RUNS=${RUNS:-5}
read -r -a ccores_flags <<< "${CCORES_FLAGS:-}"
((RUNS >= 5)) || echo "cc_bench: RUNS=$RUNS; medians of fewer than five rounds say little"

here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
bin=$(cd "$BUILD/bin" 2> /dev/null && pwd) || { echo "cc_bench: no $BUILD/bin" >&2; exit 1; }
gen=$(cd "$BUILD/bench" 2> /dev/null && pwd)/cc_bench_gen
[ -x "$gen" ] || { echo "cc_bench: build cc_bench_gen first (cmake --build $BUILD --target cc_bench_gen)" >&2; exit 1; }
command -v gcc > /dev/null || { echo "cc_bench: gcc is not on this machine" >&2; exit 1; }
work=${CC_BENCH_WORK:-$(mktemp -d /tmp/cc_bench.XXXXXX)}
mkdir -p "$work" || exit 1
[ "${KEEP:-0}" = 1 ] || [ -n "${CC_BENCH_WORK:-}" ] || trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

"$gen" bench.c "$FUNCTIONS" || exit 1
# Both must take the source as it is: a figure of a run that stopped at an
# error would say nothing.
out=$("$bin/ccores" "${ccores_flags[@]}" bench.c bench.s 2>&1) || { echo "cc_bench: ccores failed:" >&2; printf '%s\n' "$out" | head -20 >&2; exit 1; }
out=$(gcc -fsyntax-only -std=c89 bench.c 2>&1) || { echo "cc_bench: gcc failed:" >&2; printf '%s\n' "$out" | head -20 >&2; exit 1; }

bt_add ccores "$bin/ccores" "${ccores_flags[@]}" bench.c bench.s
bt_prep ccores "rm -f bench.s"
bt_add "gcc -fsyntax-only" gcc -fsyntax-only -std=c89 bench.c

echo "$FUNCTIONS functions, $(stat -c %s bench.c) bytes, $(wc -l < bench.c) lines; $RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
echo "$(bt_load) after"
# Instructions of one run under callgrind, with the processes it starts
# (gcc's driver leaves the work to cc1): "-" without valgrind.
instructions() {
  command -v valgrind > /dev/null || { echo "-"; return; }
  local out
  out=$(mktemp "${TMPDIR:-/tmp}/cc_bench_cg.XXXXXX")
  valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$out.%p" "$@" > /dev/null 2>&1
  cat "$out".* 2> /dev/null | awk '/^summary:/ { n += $2 } END { if (n) printf "%.0f\n", n; else print "-" }'
  rm -f "$out" "$out".*
}
declare -A counted=()
if [ "${INSTR:-1}" = 1 ]; then
  counted[ccores]=$(instructions "$bin/ccores" "${ccores_flags[@]}" bench.c bench.s)
  counted["gcc -fsyntax-only"]=$(instructions gcc -fsyntax-only -std=c89 bench.c)
fi
printf '%-20s %9s %11s %14s  %s\n' compiler ms "peak KiB" instructions exit
for n in "${bt_names[@]}"; do
  instr=${counted[$n]:--}
  printf '%-20s %9s %11s %14s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "$instr" "$(bt_rc "$n")"
done
echo
awk -v q="$(bt_ms ccores)" -v g="$(bt_ms "gcc -fsyntax-only")" -v qm="$(bt_kib ccores)" -v gm="$(bt_kib "gcc -fsyntax-only")" \
  -v qi="${counted[ccores]:-}" -v gi="${counted[gcc -fsyntax-only]:-}" 'BEGIN {
    if (g > 0) printf "ccores / gcc -fsyntax-only: time %.2f", q / g
    if (gm > 0) printf ", peak memory %.2f", qm / gm
    if (gi > 0) printf ", instructions %.2f", qi / gi
    print ""
  }'
echo "target: at or below gcc -fsyntax-only"
