#!/usr/bin/env bash
# The clients' function walk (UxoDebuggerGetSymbolFunction) over programs
# that debug_lookup/gen_program.sh writes: FILES x 50 functions, 20 files
# (1000 functions) beside 100 files (5000 functions), each built as the
# debug-lookup benchmark builds it. Prints the median wall time of RUNS (5)
# interleaved rounds of each walk (REPS walks of every unit), the host
# instructions of one run under callgrind, and the driver's nanoseconds a
# step. Run from the worktree after a release build:
#
#   bench/uxo_symbols/uxo_symbols_bench.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
reps=${REPS:-20}
driver=$build/bench/uxo_symbols_bench
for f in "$driver" "$build/bin/ccrun" "$build/bin/qlnk513s" "$build/bin/UxD513.so"; do
  [ -e "$f" ] || { echo "uxo_symbols_bench.sh: no $f: build first" >&2; exit 2; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
lib=$build/lib/513

# One program of FILES files of 50 functions, as prog_FILES.abs.
build_program() {
  local files=$1 dir=$work/p$1
  bash "$here/../debug_lookup/gen_program.sh" "$dir" "$files" 50
  (cd "$dir"
   for c in f*.c main.c; do "$build/bin/ccrun" -c -chip KQ51242 -model M -X -g -o "${c%.c}.obj" "$c"; done
   local nbanks=$(((files + 13) / 14)) low banks=() first last bank
   low=$((0xFE - nbanks))
   for ((first = 0, bank = low; first < files; first += 14, bank++)); do
     last=$((first + 13 < files - 1 ? first + 13 : files - 1))
     banks+=(-sc "$(seq -s+ -f 'CODE_f%g' "$first" "$last")=$(printf '0x%02X0000' "$bank")")
   done
   "$build/bin/qlnk513s" -g -cpu KQ51242 -Xset_rora -ra NEAR_RAM=0x0500/0x9FFF,FAR_RAM=0x010000/0x01FFFF \
     -ro NEAR_ROM=0xA000/0xFFFF,FAR_ROM=$(printf '0x%02X0000' "$low")/0xFFFFFF -sc DIRDATA+DIRINIT=0x0500 \
     -sc DATA+INIT+CINIT+STACK=0x0600 -sc CONST+DCONST+DIRCONST+DTRANS+DCLEAR=0xA000 \
     -sc DATA_*+INIT_*+CINIT_*=0x010000 "${banks[@]}" -sc CODE_*+CONST_*+DCONST_*=0xFE0000 -sc CODE=0xFF0000 \
     -e __start -nd -l "$lib/lib513m.lib" -o "$work/prog_$files.abs" "$lib/crt0_513.obj" main.obj f*.obj 2>&1 |
     grep -v W0123L || true)
  [ -s "$work/prog_$files.abs" ] || { echo "uxo_symbols_bench.sh: the link of $files files failed" >&2; exit 1; }
}
build_program 20
build_program 100
cd "$work"
for files in 20 100; do
  "$driver" "$build/bin" "$build/tests" "$work/prog_$files.abs" "$reps"
  bt_add "walk_$files" "$driver" "$build/bin" "$build/tests" "$work/prog_$files.abs" "$reps"
done
echo "$(bt_load) before"
bt_run "$runs"
echo "$(bt_load) after the timed runs"
printf '%-10s %10s %18s\n' walk 'median ms' 'host instructions'
for files in 20 100; do printf '%-10s %10s %18s\n' "walk_$files" "$(bt_ms walk_$files)" "$(bt_instructions walk_$files)"; done
