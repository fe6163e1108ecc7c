#!/usr/bin/env bash
# The emulator targets' transfers and run control over each link against
# the stand-in emulators (fakeice --model e2 and --model e1 over Wv513f3),
# and the ROM
# monitor target's over the pty and USB against the stand-in monitor
# (fakemon over Wv513f3): the time to
# load a 64 KiB program and the time of a go that stops at a break, each
# the median of RUNS interleaved rounds (the links take turns, and which
# runs first alternates), as the difference of a session that does the
# work REPEAT times and one without, divided by REPEAT (a session's open
# alone, the simulated USB device's above all, varies by more than one
# go and stop takes), with the communication maxima the session sets.
# Run from the worktree after a release build:
#
#   bench/emu_link/emu_link.sh [BUILD_DIR]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/jobs.sh" || exit 1
build=$(cd "${1:-build}" && pwd)
calls=$(cd "$(dirname "$0")/../../tools/simrun/tests/cases/wv513f1_calls/files" && pwd)/calls.asm
runs=${RUNS:-5}
repeat=${REPEAT:-10}
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_emu_link_XXXXXX")
pid=
cleanup() {
  end_job "$pid"
  rm -rf "$work"
}
on_exit cleanup
cd "$work"
{
  echo "        .PROGRAM big"
  echo "        .SECTION DATA, CONST, LOCATE=0x010000"
  for _ in $(seq 4096); do echo "        .DATA.L 01234567H, 89ABCDEFH, 0FEDCBA98H, 76543210H"; done
  echo "        .END"
} > big.asm
cp "$calls" .
for p in big calls; do
  "$build/bin/qasm513s" -cpu KQ51673 $p.asm > /dev/null
  "$build/bin/qlnk513s" -cpu KQ51673 -o $p.abs $p.obj > /dev/null
done

# start LINK [TARGET]: the stand-in of the target (Wd513e2, Wd513e1,
# Wd513e4 or Wd513r1).
start() {
  local args=("$1") out="addr_$1_$RANDOM" stand_in=(fakeice --model e2) product=2005
  # Each stand-in on a bus of its own: a bus folder a stand-in left
  # behind would be searched by the next host.
  export M513_USB_SIM=$work/bus_$RANDOM
  mkdir -p "$M513_USB_SIM"
  [ "${2:-}" = Wd513r1 ] && stand_in=(fakemon) product=200C
  [ "${2:-}" = Wd513e1 ] && stand_in=(fakeice --model e1)
  [ "${2:-}" = Wd513e4 ] && stand_in=(fakeice --model e4) product=2002
  [ "$1" = usb ] && args=(usb "$M513_USB_SIM/ice" --product $product)
  "$build/tests/${stand_in[0]}" "${args[@]}" "${stand_in[@]:1}" --sim Wv513f3 --idle 20000 > "$out" 2> /dev/null &
  pid=$!
  for _ in $(seq 200); do [ -s "$out" ] && break; sleep 0.05; done
  addr=$(head -1 "$out")
}
stop() { end_job "$pid"; pid=; }
device() {
  case $1 in
    pty) echo "device rs $addr 115200" ;;
    tcp) echo "device lan $addr" ;;
    usb) echo "device usb" ;;
  esac
}
# Milliseconds of one simrun session on a fresh stand-in.
timed() {
  local link=$1 commands=$2 target=${3:-Wd513e2} chip=70
  # The EQ7098 model has the one chip code 5.
  [ "$target" = Wd513e4 ] && chip=5
  start "$link" "$target"
  local t0 t1
  t0=$(date +%s%N)
  "$build/bin/simrun" "$target" -c "$(device "$link"); chip $chip; session open; $commands device close" > /dev/null
  t1=$(date +%s%N)
  stop
  echo $(((t1 - t0) / 1000))
}
# The work of one session: its text REPEAT times.
times() {
  local out= i
  for ((i = 0; i < repeat; i++)); do out+="$1"; done
  echo "$out"
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# The rows: a target over a link. The monitor has no reset and no LAN.
rows=(Wd513e2:pty Wd513e2:tcp Wd513e2:usb Wd513e1:pty Wd513e1:tcp Wd513e1:usb Wd513e4:pty Wd513e4:tcp Wd513e4:usb Wd513r1:pty Wd513r1:usb)
declare -A load go
for ((r = 0; r < runs; r++)); do
  order=("${rows[@]}")
  if ((r % 2)); then
    order=()
    for ((i = ${#rows[@]} - 1; i >= 0; i--)); do order+=("${rows[i]}"); done
  fi
  for row in "${order[@]}"; do
    target=${row%%:*} link=${row#*:}
    reset="reset;"
    [ "$target" = Wd513r1 ] && reset=
    base=$(timed "$link" "" "$target")
    with_load=$(timed "$link" "$(times "load big.abs;")" "$target")
    with_go=$(timed "$link" "load calls.abs; $reset $(times "reg PCB FF; reg PC 0; reg SSP 800; until done;")" "$target")
    just_calls=$(timed "$link" "load calls.abs; $reset $(times "reg PCB FF; reg PC 0; reg SSP 800;")" "$target")
    load[$row]+="$(((with_load - base) / repeat)) "
    go[$row]+="$(((with_go - just_calls) / repeat)) "
  done
done
printf '%-8s %-5s %14s %14s\n' target link "load 64K (ms)" "go+stop (ms)"
for row in "${rows[@]}"; do
  l=$(tr ' ' '\n' <<< "${load[$row]}" | grep . | median)
  g=$(tr ' ' '\n' <<< "${go[$row]}" | grep . | median)
  printf '%-8s %-5s %14.1f %14.1f\n' "${row%%:*}" "${row#*:}" "$(echo "$l / 1000" | bc -l)" "$(echo "$g / 1000" | bc -l)"
done
