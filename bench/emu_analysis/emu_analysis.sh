#!/usr/bin/env bash
# The emulator target's analysis reads against the stand-in emulator
# (fakeice --model e2 over Wv513f3) on TCP over the loopback and the
# simulated USB device: paging all 65536 trace frames, reading the
# coverage of a 1 MiB area and computing the performance results over
# 65536 raw records. Each figure is the median of RUNS interleaved rounds
# (the links and works take turns, which goes first alternating), timed
# around the work alone after a program filled the buffers; beside it the
# host instructions of the work under callgrind (the calling thread's,
# from the work's start to its end; the transport's worker thread and
# the stand-in are not counted). Run from the worktree after a release
# build:
#
#   bench/emu_analysis/emu_analysis.sh [BUILD_DIR]
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/../../tests/jobs.sh" || exit 1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
bench=$build/bench/emu_analysis_bench
for f in "$bench" "$build/tests/fakeice" "$build/bin/Wd513e2.so"; do
  [ -e "$f" ] || { echo "emu_analysis.sh: no $f: build first" >&2; exit 2; }
done
runs=${RUNS:-5}
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_emu_analysis_XXXXXX")
pid=
cleanup() {
  end_job "$pid"
  rm -rf "$work"
}
on_exit cleanup
cd "$work"
"$build/bin/qasm513s" -cpu KQ51673 "$here/loop.asm" -o loop.obj > /dev/null
"$build/bin/qlnk513s" -cpu KQ51673 -o loop.abs loop.obj > /dev/null

# start LINK: a stand-in on the link, on a bus of its own for USB; the
# simrun device command that opens it in $device.
start() {
  local out="addr_$RANDOM" args=("$1")
  export M513_USB_SIM=$work/bus_$RANDOM
  mkdir -p "$M513_USB_SIM"
  [ "$1" = usb ] && args=(usb "$M513_USB_SIM/ice" --product 2005)
  "$build/tests/fakeice" "${args[@]}" --model e2 --sim Wv513f3 --idle 20000 > "$out" 2> /dev/null &
  pid=$!
  for _ in $(seq 200); do [ -s "$out" ] && break; sleep 0.05; done
  case $1 in
    tcp) device="device lan $(head -1 "$out")" ;;
    usb) device="device usb" ;;
  esac
}
stop() { end_job "$pid"; pid=; }
# one LINK-WORK: the work's line "WORK MS FIGURE".
one() {
  local link=${1%%-*} what=${1#*-}
  start "$link"
  "$bench" "$build/bin" loop.abs "$device" "$what" || { stop; return 1; }
  stop
}
names=()
for link in tcp usb; do for what in trace coverage performance; do names+=("$link-$what"); done; done
mkdir figures
bt_figures "$runs" figures one "${names[@]}"
# The work's instructions: callgrind collects inside the work's function.
counted() {
  local link=${1%%-*} what=${1#*-} fn out
  case $what in trace) fn=page_trace ;; coverage) fn=read_coverage ;; performance) fn=compute_performance ;; esac
  command -v valgrind > /dev/null || { echo "-"; return; }
  start "$link"
  out=$(mktemp "$work/cg.XXXXXX")
  valgrind --tool=callgrind --collect-atstart=no "--toggle-collect=*$fn*" --callgrind-out-file="$out.%p" \
    "$bench" "$build/bin" loop.abs "$device" "$what" > /dev/null 2>&1 || true
  stop
  bt_callgrind_total "$out"
}
echo "emulator analysis reads through Wd513e2, median of $runs rounds ($(bt_load))"
printf '%-18s %10s %10s %14s\n' "link-work" "ms" "figure" "instructions"
for n in "${names[@]}"; do
  ms=$(awk '{ print $2 }' "figures/$n" | bt_median)
  figure=$(awk '{ print $3 }' "figures/$n" | sort -u | paste -sd/)
  printf '%-18s %10s %10s %14s\n' "$n" "$ms" "$figure" "$(counted "$n")"
done
