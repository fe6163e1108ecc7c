#!/usr/bin/env bash
# Listing the instruction trace with disassembly and source lines on
# Wv513f3 through the debugger module, driven by dbgrun: after a go of
# POLLS progress-box polls (the run stopped by --stop-after) the newest FRAMES frames
# are listed, and the same after a go ten times as long, whose trace is
# longer. Beside each, the same go without the listing, so that the
# listing's own cost shows: the cost per frame must not grow with the
# trace's length nor with the number of frames listed. Prints the median
# wall time of RUNS interleaved rounds and the host instructions of one
# run of each under callgrind, with the load average. Run from the
# worktree after a release build:
#
#   bench/trace_listing/trace_listing_bench.sh [BUILD_DIR]
#
# RUNS (5), POLLS (20), FRAMES (100000) and BODY (100, the loop's length)
# change the sizes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
polls=${POLLS:-20}
frames=${FRAMES:-100000}
for f in "$build/tests/dbgrun" "$build/bin/qasm513s" "$build/bin/qlnk513s"; do
  [ -e "$f" ] || { echo "trace_listing_bench.sh: no $f: build first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# A loop of BODY straight-line instructions, each on a source line of its
# own, and one branch back: the simulator's trace ring keeps its last 2048
# branches, so the trace holds about 2048 x (BODY + 1) frames.
{
  printf '        .PROGRAM loop\n        .SECTION CODE, CODE, LOCATE=0xFF0000\n        .GLOBAL start, again\n'
  printf 'start:  MOVW    A,#0\n        MOVW    0x1000,A\nagain:  MOVW    A,0x1000\n'
  for ((i = 0; i < ${BODY:-100}; i++)); do
    case $((i % 4)) in
      0) echo "        ADDW    A,#3" ;;
      1) echo "        MOVW    0x1002,A" ;;
      2) echo "        XORW    A,#0x55" ;;
      3) echo "        MOVW    A,0x1002" ;;
    esac
  done
  printf '        MOVW    0x1000,A\n        JMP     again\n        .END start\n'
} > loop.asm
"$build/bin/qasm513s" -g -cpu KQ51242 loop.asm > /dev/null
"$build/bin/qlnk513s" -g -cpu KQ51242 -o loop.abs loop.obj > /dev/null

small=$((frames / 10))
long=$((polls * 10))
list() { echo ".trace instr -$(($1 - 1))..0"; }

bt_add go "$build/tests/dbgrun" --no-echo --stop-after "$polls" Wv513f3 -c ".map 0 FFFF 3" -c ".map FF0000 FFFFFF 7" \
  -c ".load loop" -c ".go"
bt_add list_small "$build/tests/dbgrun" --no-echo --stop-after "$polls" Wv513f3 -c ".map 0 FFFF 3" \
  -c ".map FF0000 FFFFFF 7" -c ".load loop" -c ".go" -c "$(list $small)"
bt_add list "$build/tests/dbgrun" --no-echo --stop-after "$polls" Wv513f3 -c ".map 0 FFFF 3" -c ".map FF0000 FFFFFF 7" \
  -c ".load loop" -c ".go" -c "$(list $frames)"
bt_add go_long "$build/tests/dbgrun" --no-echo --stop-after "$long" Wv513f3 -c ".map 0 FFFF 3" \
  -c ".map FF0000 FFFFFF 7" -c ".load loop" -c ".go"
bt_add list_long "$build/tests/dbgrun" --no-echo --stop-after "$long" Wv513f3 -c ".map 0 FFFF 3" \
  -c ".map FF0000 FFFFFF 7" -c ".load loop" -c ".go" -c "$(list $frames)"

# What the listings hold: every frame's line and the source lines.
lines=$("$build/tests/dbgrun" --no-echo --stop-after "$polls" Wv513f3 -c ".map 0 FFFF 3" -c ".map FF0000 FFFFFF 7" \
  -c ".load loop" -c ".go" -c "$(list $frames)" | grep -c ' : ' || true)
sources=$("$build/tests/dbgrun" --no-echo --stop-after "$polls" Wv513f3 -c ".map 0 FFFF 3" -c ".map FF0000 FFFFFF 7" \
  -c ".load loop" -c ".go" -c "$(list $frames)" | grep -c '^loop.asm\$' || true)
echo "listed: $lines frame lines and $sources source lines of $frames frames"

echo "$(bt_load) before"
bt_run "$runs"
echo "$(bt_load) after the timed runs"
printf '%-11s %10s %18s\n' run 'median ms' 'host instructions'
declare -A ins
for name in go list_small list go_long list_long; do
  ins[$name]=$(bt_instructions "$name")
  printf '%-11s %10s %18s\n' "$name" "$(bt_ms $name)" "${ins[$name]}"
done
per_frame() { awk -v a="$1" -v b="$2" -v n="$3" 'BEGIN { if (a == "-" || b == "-") print "-"; else printf "%.0f", (a - b) / n }'; }
echo "host instructions per listed frame: $small frames $(per_frame "${ins[list_small]}" "${ins[go]}" $small)," \
  "$frames frames $(per_frame "${ins[list]}" "${ins[go]}" $frames)," \
  "$frames frames of the longer trace $(per_frame "${ins[list_long]}" "${ins[go_long]}" $frames)"
