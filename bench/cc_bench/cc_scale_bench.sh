#!/bin/bash
# How the compiler's cost grows with the size of a unit:
# - declarations: 1, 2, 4 and 8 MB of file-scope `int vN = N;` lines
#   compiled by ccores and checked by chkdrv, which shares the front end;
#   the time per MB must stay level (a step over the declarations that
#   walks a list or searches by scan grows it with the size);
# - memory: cc_bench_gen's source of FUNCTIONS functions (280 by default,
#   about 20,000 lines) compiled by ccores at -O0 and -O4 (the driver's
#   vectors, as ccrun --print-ccores-args gives them) against gcc -O2 on
#   the same file, each with its peak memory.
# Each figure is the median of RUNS interleaved rounds (bench_timing.sh).
# Run by hand:
#
#   bench/cc_bench/cc_scale_bench.sh [BUILD [FUNCTIONS]]
#
# Environment: RUNS (3), SIZES (the MB of declarations, "1 2 4 8"),
# CC_SCALE_WORK (the work folder; a fresh one under /tmp by default,
# removed at the end unless KEEP=1).
set -u
BUILD=${1:-build}
FUNCTIONS=${2:-280}
RUNS=${RUNS:-3}
SIZES=${SIZES:-1 2 4 8}
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
bin=$(cd "$BUILD/bin" 2> /dev/null && pwd) || { echo "cc_scale_bench: no $BUILD/bin" >&2; exit 1; }
gen=$(cd "$BUILD/bench" 2> /dev/null && pwd)/cc_bench_gen
[ -x "$gen" ] || { echo "cc_scale_bench: build cc_bench_gen first" >&2; exit 1; }
work=${CC_SCALE_WORK:-$(mktemp -d /tmp/cc_scale_bench.XXXXXX)}
mkdir -p "$work" || exit 1
[ "${KEEP:-0}" = 1 ] || [ -n "${CC_SCALE_WORK:-}" ] || trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# The declarations: about 20 bytes a line.
for mb in $SIZES; do
  awk -v n=$((mb * 1048576 / 20)) 'BEGIN { for (i = 0; i < n; i++) printf "int v%d = %d;\n", i, i }' > "decl_$mb.c"
  out=$("$bin/ccores" -ms "decl_$mb.c" "decl_$mb.asm" 2>&1) || { echo "cc_scale_bench: ccores failed on decl_$mb.c: $out" >&2; exit 1; }
  bt_add "ccores $mb MB" "$bin/ccores" -ms "decl_$mb.c" "decl_$mb.asm"
  bt_add "chkdrv $mb MB" "$bin/chkdrv" --cc qcc513 --o "decl_$mb.chk" "decl_$mb.c"
done
echo "declarations: $SIZES MB; $RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
printf '%-16s %10s %10s %10s\n' "" "bytes" "ms" "ms/MB"
for mb in $SIZES; do
  for tool in ccores chkdrv; do
    ms=$(bt_ms "$tool $mb MB")
    printf '%-16s %10s %10s %10s\n' "$tool $mb MB" "$(stat -c %s "decl_$mb.c")" "$ms" "$((ms / mb))"
  done
done

# Peak memory on the generated unit.
bt_names=()
"$gen" unit.c "$FUNCTIONS" || exit 1
for level in 0 4; do
  mapfile -t args < <("$bin/ccrun" --print-ccores-args KQ51254 S $level)
  out=$("$bin/ccores" "${args[@]}" unit.c "unit$level.asm" 2>&1) || { echo "cc_scale_bench: ccores -O$level failed: $out" >&2; exit 1; }
  bt_add "ccores -O$level" "$bin/ccores" "${args[@]}" unit.c "unit$level.asm"
done
command -v gcc > /dev/null && bt_add "gcc -O2" gcc -O2 -w -c unit.c -o unit.o
echo
echo "unit: $FUNCTIONS functions, $(wc -l < unit.c) lines; $RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
printf '%-16s %10s %12s\n' "" "ms" "peak KiB"
for n in "${bt_names[@]}"; do printf '%-16s %10s %12s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")"; done
echo "$(bt_load) after"
