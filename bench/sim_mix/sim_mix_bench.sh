#!/usr/bin/env bash
# The simulator benchmark: mix.asm on every simulator target, driven
# through its exports as the debugger drives it (sim_mix_bench). Prints,
# for each target, the median of RUNS interleaved runs in simulated
# instructions per second, then the host instructions per simulated
# instruction under callgrind (of the exports the driver calls per go or
# per instruction), with the load average beside them; a last row,
# Wd513s1-floor, drives the interpretive target the same way on
# floor.asm (nearly every step a NOP): the most its step allows; the row
# Wd513s1-simrun runs mix.asm on the interpretive target under the test
# host simrun (its go, with the stand-ins' callbacks), timed whole, beside
# the target's own row; then, for scale, simavr and ucsim (s51) on a
# counted loop when they are installed.
# Run from the worktree after a release build:
#
#   bench/sim_mix/sim_mix_bench.sh [BUILD_DIR]
#
# RUNS (5), INSTRUCTIONS (20000000 a run) and CALLGRIND_INSTRUCTIONS
# (2000000) change the sizes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=${1:-build}
bench=$build/bench/sim_mix_bench
[ -x "$bench" ] || { echo "sim_mix_bench.sh: no $bench: build first" >&2; exit 2; }
runs=${RUNS:-5}
count=${INSTRUCTIONS:-20000000}
grind_count=${CALLGRIND_INSTRUCTIONS:-2000000}
targets=(Wv513f3 Wv513f1 Wv513f2 Wd513s1 Wd513s1-floor Wd513s1-simrun)
floor=$build/bench/sim_mix/floor.abs
mix=$build/bench/sim_mix/mix.abs
simrun=$build/bin/simrun

mode_of() { [ "$1" = Wd513s1 ] && echo one || echo go; }
# bench_cmd ROW COUNT [PREFIX...]: the bench for a row of the table, run
# under PREFIX (valgrind, say).
bench_cmd() {
  local row=$1 n=$2
  shift 2
  if [ "$row" = Wd513s1-floor ]; then
    "$@" "$bench" one Wd513s1 "$n" "$floor"
  elif [ "$row" = Wd513s1-simrun ]; then
    "$@" "$simrun" Wd513s1 -c "session open; chip 70; map 0 FFFF 3; map FF0000 FFFFFF 7; load $mix; reg SSP 800; reg PS 20; reg DPR 0; go $n"
  else
    "$@" "$bench" "$(mode_of "$row")" "$row" "$n"
  fi
}
load() { cut -d' ' -f1-3 /proc/loadavg; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_one() {
  if [ "$1" = Wd513s1-simrun ]; then
    local t0 t1
    t0=$(date +%s%N)
    bench_cmd "$1" "$count" >/dev/null
    t1=$(date +%s%N)
    awk -v n="$count" -v ns=$((t1 - t0)) 'BEGIN { printf "%.1f\n", n / (ns / 1e9) / 1e6 }'
  else
    bench_cmd "$1" "$count" | sed 's/.*mips=//'
  fi
}

echo "load average before: $(load)"
bt_figures "$runs" "$work" run_one "${targets[@]}"
echo "load average after the timed runs: $(load)"

grind() {
  local out=$work/callgrind.$1
  if [ "$1" = Wd513s1-simrun ]; then
    # The whole host, its start-up with it.
    bench_cmd "$1" "$grind_count" valgrind --tool=callgrind --callgrind-out-file="$out" >/dev/null 2>&1
    awk -v n="$grind_count" '/^totals:/ { printf "%.1f", $2 / n }' "$out"
    return
  fi
  bench_cmd "$1" "$grind_count" valgrind --tool=callgrind --callgrind-out-file="$out" \
    --toggle-collect=WvdiExecGoMCU --toggle-collect=WvdiExecOneMCU --toggle-collect=WvdiExecReadStatusMCU \
    >/dev/null 2>&1
  awk -v n="$grind_count" '/^totals:/ { printf "%.1f", $2 / n }' "$out"
}

printf '%-13s %12s %8s %s\n' target 'sim Minstr/s' host/sim 'load average'
for t in "${targets[@]}"; do
  mips=$(bt_median <"$work/$t")
  host=-
  command -v valgrind >/dev/null && host=$(grind "$t")
  printf '%-13s %12.1f %8s %s\n' "$t" "$mips" "$host" "$(load)"
done

# The peers on a counted loop over a 24-bit count, timed whole, start-up
# included, which the loop's length keeps small.
peer_rate() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.1f", n / s / 1e6 }'; }
seconds_of() {
  local t0 t1
  t0=$(date +%s.%N)
  "$@" >/dev/null 2>&1 || true
  t1=$(date +%s.%N)
  awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }'
}

if command -v simavr >/dev/null; then
  # r26:r25:r24 from 0 counts 2^24 passes of four instructions down to
  # 0, then cli and sleep end the simulation: ldi r24,0; ldi r25,0; ldi
  # r26,0; loop: subi r24,1; sbci r25,0; sbci r26,0; brne loop; cli; sleep.
  hex=$work/loop.hex
  printf ':1000000080E090E0A0E081509040A040E1F7F894BB\n:020010008895D1\n:00000001FF\n' >"$hex"
  s=$(seconds_of simavr -m atmega328p -f 16000000 "$hex")
  printf '%-13s %12s %8s %s\n' simavr "$(peer_rate $((4 << 24)) "$s")" - "$(load)"
else
  echo "simavr not installed: skipped"
fi

if command -v s51 >/dev/null; then
  # The 8051's form, one DJNZ a pass: mov r0,#0; mov r1,#0; mov r2,#0;
  # loop: djnz r0,loop; djnz r1,loop; djnz r2,loop; done: sjmp done,
  # the run stopped by a break at done: 2^24 + 2^16 + 2^8 instructions.
  ihx=$work/loop.ihx
  printf ':0E000000780079007A00D8FED9FCDAFA80FE8A\n:00000001FF\n' >"$ihx"
  s=$(seconds_of sh -c "printf 'break 0x0C\nrun\nquit\n' | s51 -t 8051 '$ihx'")
  printf '%-13s %12s %8s %s\n' s51 "$(peer_rate $(((1 << 24) + (1 << 16) + (1 << 8))) "$s")" - "$(load)"
else
  echo "ucsim (s51) not installed: skipped"
fi
