#!/usr/bin/env bash
# The emulator target's transfers and run control over each link against
# the stand-in emulator (fakeice --model e2 over Wv513f3): the time to
# load a 64 KiB program and the time of a go that stops at a break, each
# the median of RUNS interleaved rounds (the links take turns, and which
# runs first alternates), as the difference of a session with the work
# and one without, with the communication maxima the session sets. Run
# from the worktree after a release build:
#
#   bench/emu_link/emu_link.sh [BUILD_DIR]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
calls=$(cd "$(dirname "$0")/../../tools/simrun/tests/cases/wv513f1_calls/files" && pwd)/calls.asm
runs=${RUNS:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_emu_link_XXXXXX")
pid=
cleanup() {
  if [ -n "$pid" ]; then kill "$pid" 2> /dev/null || true; wait "$pid" 2> /dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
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

start() {
  local args=("$1") out="addr_$1_$RANDOM"
  # Each stand-in on a bus of its own: a bus folder a stand-in left
  # behind would be searched by the next host.
  export M513_USB_SIM=$work/bus_$RANDOM
  mkdir -p "$M513_USB_SIM"
  [ "$1" = usb ] && args=(usb "$M513_USB_SIM/ice" --product 2005)
  "$build/tests/fakeice" "${args[@]}" --model e2 --sim Wv513f3 --idle 20000 > "$out" 2> /dev/null &
  pid=$!
  for _ in $(seq 200); do [ -s "$out" ] && break; sleep 0.05; done
  addr=$(head -1 "$out")
}
stop() { kill "$pid" 2> /dev/null || true; wait "$pid" 2> /dev/null || true; pid=; }
device() {
  case $1 in
    pty) echo "device rs $addr 115200" ;;
    tcp) echo "device lan $addr" ;;
    usb) echo "device usb" ;;
  esac
}
# Milliseconds of one simrun session on a fresh stand-in.
timed() {
  local link=$1 work=$2
  start "$link"
  local t0 t1
  t0=$(date +%s%N)
  "$build/bin/simrun" Wd513e2 -c "$(device "$link"); chip 70; session open; $work device close" > /dev/null
  t1=$(date +%s%N)
  stop
  echo $(((t1 - t0) / 1000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

links=(pty tcp usb)
declare -A load go
for ((r = 0; r < runs; r++)); do
  order=("${links[@]}")
  ((r % 2)) && order=(usb tcp pty)
  for link in "${order[@]}"; do
    base=$(timed "$link" "")
    with_load=$(timed "$link" "load big.abs;")
    with_go=$(timed "$link" "load calls.abs; reset; reg PCB FF; reg PC 0; reg SSP 800; until done;")
    just_calls=$(timed "$link" "load calls.abs; reset; reg PCB FF; reg PC 0; reg SSP 800;")
    load[$link]+="$((with_load - base)) "
    go[$link]+="$((with_go - just_calls)) "
  done
done
printf '%-5s %14s %14s\n' link "load 64K (ms)" "go+stop (ms)"
for link in "${links[@]}"; do
  l=$(tr ' ' '\n' <<< "${load[$link]}" | grep . | median)
  g=$(tr ' ' '\n' <<< "${go[$link]}" | grep . | median)
  printf '%-5s %14.1f %14.1f\n' "$link" "$(echo "$l / 1000" | bc -l)" "$(echo "$g / 1000" | bc -l)"
done
