#!/bin/bash
# The whole compile: the generator's source of FUNCTIONS functions (4000
# by default), preprocessed once, compiled to assembly by ccores with the
# driver's arguments at -K0 for KQ51254, by ccores with the driver's
# vectors of -O 1 and -O 2 (-K1, -K2) and by gcc -O2 -S, in interleaved
# rounds (bench/bench_timing.sh) so that neither always goes first; each
# figure is the median of RUNS rounds, with the median peak memory and,
# where valgrind is, the instructions of one run of each under callgrind
# (gcc's driver with the cc1 it starts; INSTR=0 leaves them out). Run by
# hand:
#
#   bench/cc_bench/cc_compile_bench.sh [BUILD [FUNCTIONS]]
#
# Environment: RUNS (5), CHIP (KQ51254), CC_BENCH_WORK (the work folder;
# a fresh one under /tmp by default, removed at the end unless KEEP=1).
set -u
BUILD=${1:-build}
FUNCTIONS=${2:-4000}
RUNS=${RUNS:-5}
CHIP=${CHIP:-KQ51254}
((RUNS >= 5)) || echo "cc_compile_bench: RUNS=$RUNS; medians of fewer than five rounds say little"

here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
. "$here/../toolchain/cc/tests/k0_vector.sh"
bin=$(cd "$BUILD/bin" 2> /dev/null && pwd) || { echo "cc_compile_bench: no $BUILD/bin" >&2; exit 1; }
lib=$(cd "$BUILD/lib/513" 2> /dev/null && pwd) || { echo "cc_compile_bench: no $BUILD/lib/513" >&2; exit 1; }
gen=$(cd "$BUILD/bench" 2> /dev/null && pwd)/cc_bench_gen
[ -x "$gen" ] || { echo "cc_compile_bench: build cc_bench_gen first (cmake --build $BUILD --target cc_bench_gen)" >&2; exit 1; }
command -v gcc > /dev/null || { echo "cc_compile_bench: gcc is not on this machine" >&2; exit 1; }
k0_vector "$lib" "$CHIP" || { echo "cc_compile_bench: $CHIP is not in the CPU information" >&2; exit 1; }
work=${CC_BENCH_WORK:-$(mktemp -d /tmp/cc_compile_bench.XXXXXX)}
mkdir -p "$work" || exit 1
[ "${KEEP:-0}" = 1 ] || [ -n "${CC_BENCH_WORK:-}" ] || trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

"$gen" gen.c "$FUNCTIONS" || exit 1
# The same preprocessed text for both, so that neither pays for a
# preprocessor the other skips.
gcc -E -P -std=c89 gen.c > bench.c || exit 1
ccores_cmd=("$bin/ccores" "${K0_ARGS[@]}" bench.c bench.asm)
gcc_cmd=(gcc -O2 -S -std=c89 -x cpp-output bench.c -o bench.s)
# Both must take the source as it is: a figure of a run that stopped at an
# error would say nothing.
out=$("${ccores_cmd[@]}" 2>&1) || { echo "cc_compile_bench: ccores failed:" >&2; printf '%s\n' "$out" | head -20 >&2; exit 1; }
[ -s bench.asm ] || { echo "cc_compile_bench: ccores wrote no assembly source" >&2; exit 1; }
out=$("${gcc_cmd[@]}" 2>&1) || { echo "cc_compile_bench: gcc failed:" >&2; printf '%s\n' "$out" | head -20 >&2; exit 1; }

bt_add ccores "${ccores_cmd[@]}"
bt_prep ccores "rm -f bench.asm"
# The optimised levels: the driver's vector of each, as ccrun gives it.
declare -A level_cmd=()
for level in 1 2; do
  mapfile -t vector < <("$bin/ccrun" --print-ccores-args "$CHIP" S "$level")
  [ ${#vector[@]} -gt 0 ] || { echo "cc_compile_bench: no -K$level vector from ccrun" >&2; exit 1; }
  cmd=("$bin/ccores" "${vector[@]}" bench.c "bench$level.asm")
  out=$("${cmd[@]}" 2>&1) || { echo "cc_compile_bench: ccores -K$level failed:" >&2; printf '%s\n' "$out" | head -20 >&2; exit 1; }
  bt_add "ccores -K$level" "${cmd[@]}"
  bt_prep "ccores -K$level" "rm -f bench$level.asm"
  level_cmd[$level]=$(printf '%q ' "${cmd[@]}")
done
bt_add "gcc -O2 -S" "${gcc_cmd[@]}"
bt_prep "gcc -O2 -S" "rm -f bench.s"

echo "$FUNCTIONS functions, $(stat -c %s bench.c) bytes, $(wc -l < bench.c) lines preprocessed; ccores at -K0 for $CHIP;" \
  "$RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
echo "$(bt_load) after"
# Instructions of one run under callgrind, with the processes it starts.
instructions() {
  command -v valgrind > /dev/null || { echo "-"; return; }
  local out
  out=$(mktemp "${TMPDIR:-/tmp}/cc_compile_bench_cg.XXXXXX")
  valgrind --tool=callgrind --trace-children=yes --callgrind-out-file="$out.%p" "$@" > /dev/null 2>&1
  cat "$out".* 2> /dev/null | awk '/^summary:/ { n += $2 } END { if (n) printf "%.0f\n", n; else print "-" }'
  rm -f "$out" "$out".*
}
declare -A counted=()
if [ "${INSTR:-1}" = 1 ]; then
  counted[ccores]=$(instructions "${ccores_cmd[@]}")
  for level in 1 2; do
    eval "cmd=(${level_cmd[$level]})"
    counted["ccores -K$level"]=$(instructions "${cmd[@]}")
  done
  counted["gcc -O2 -S"]=$(instructions "${gcc_cmd[@]}")
fi
printf '%-12s %9s %11s %14s  %s\n' compiler ms "peak KiB" instructions exit
for n in "${bt_names[@]}"; do
  printf '%-12s %9s %11s %14s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "${counted[$n]:--}" "$(bt_rc "$n")"
done
echo
for n in ccores "ccores -K1" "ccores -K2"; do
  awk -v name="$n" -v q="$(bt_ms "$n")" -v g="$(bt_ms "gcc -O2 -S")" -v qm="$(bt_kib "$n")" -v gm="$(bt_kib "gcc -O2 -S")" \
    -v qi="${counted[$n]:-}" -v gi="${counted[gcc -O2 -S]:-}" 'BEGIN {
      if (g > 0) printf "%s / gcc -O2 -S: time %.2f", name, q / g
      if (gm > 0 && qm > 0) printf ", peak memory %.2f", qm / gm
      if (gi > 0 && qi > 0) printf ", instructions %.2f", qi / gi
      print ""
    }'
done
echo "target: at or below gcc -O2 -S"
