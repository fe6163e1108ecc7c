#!/usr/bin/env bash
# The ROM monitor target end to end: a program stepped instruction by
# instruction, stepped over its calls and run to its end through
# Wd513r1 against the stand-in monitor (fakemon over a simulator target)
# must leave the registers and memory the simulator target leaves when
# asked directly, over the pty and the simulated USB device; a run that
# an abort leaves going is abandoned by the run's initialise; and its
# session, stepping decoder, breaks and memory against a scripted monitor
# (monitor/replies) must print monitor/expected.out and send
# monitor/expected.log.
#
#   monitor_run.sh BIN_DIR TEST_BIN_DIR CASE_DIR CALLS_ASM
set -u
bin=$1 tests=$2 cases=$3 calls=$4
. "$(dirname "$0")/stand_in.sh" m513_monitor
mkdir bus
export M513_USB_SIM=$work/bus
cp "$calls" calls.asm || exit 1
"$bin/qasm513s" -cpu KQ51673 calls.asm > /dev/null &&
  "$bin/qlnk513s" -cpu KQ51673 -o calls.abs calls.obj > /dev/null || { echo "cannot build calls"; exit 1; }
# start PROGRAM LINK ARGS...: a stand-in; its address in $addr.
start() {
  local program=$1 link=$2
  shift 2
  local args=("$link")
  [ "$link" = usb ] && args=(usb "$work/bus/ice" --product 200C)
  launch addr "$tests/$program" "${args[@]}" --idle 120000 --log log "$@"
}
fail=0
kept() { grep -E '^(regs|read) ' | sed -e 's/ TBR=[0-9A-F]*//'; }
prepare="load calls.abs; reg PCB FF; reg PC 0; reg DPR 0; reg SSP 800; reg PS 20; reg RL1 12340000"
script="$prepare; step; regs; step 6; regs; over; regs; until done; regs; read 1000 4; read 7F6 10; read 7F0 16"
"$bin/simrun" Wv513f3 -c "session open; chip 70; map 0 FFFFFF 7; $script" | kept > direct.kept
[ "$(wc -l < direct.kept)" -eq 7 ] || { echo "the direct run is short"; cat direct.kept; exit 1; }
for link in pty usb; do
  start fakemon $link --sim Wv513f3
  device="device rs $addr 115200"
  [ $link = usb ] && device="device usb"
  timeout 120 "$bin/simrun" Wd513r1 -c "$device; chip 70; session open; $script; device close" > $link.out
  kept < $link.out > $link.kept
  if ! diff -u direct.kept $link.kept; then echo "$link: the monitor's run differs"; cat $link.out; fail=1; fi
  # Every stop report collected whole: no run leaves an error behind.
  if grep -E '^(step|over|until) ' $link.out | grep -qv 'err=\[\]$'; then
    echo "$link: a run left errors"; cat $link.out; fail=1
  fi
  stop_stand_in
done

# An abort does nothing on the monitor: the program runs on. An
# initialise of the run abandons it with a break, which the stand-in takes
# from the flush notice of the pty; the session goes on. The monitor's
# version comes from the stand-in's scenario file.
cp "$(dirname "$0")/programs/spin.asm" . || exit 1
"$bin/qasm513s" -cpu KQ51673 spin.asm > /dev/null &&
  "$bin/qlnk513s" -cpu KQ51673 -o spin.abs spin.obj > /dev/null || { echo "cannot build spin"; exit 1; }
printf 'monitor-version 3.7\n' > identity.scenario
start fakemon pty --sim Wv513f3 --scenario identity.scenario
timeout 120 "$bin/simrun" Wd513r1 -c "device rs $addr 115200; chip 70; session open; call WvdiInitReadMonInf _; load spin.abs; reg PCB FF; reg PC 0; call WvdiExecGoMCU; abort; pause 200; status; call WvdiExecInit; call WvdiExecReadStatusMCU _; regs; step; device close" > spin.out
stop_stand_in
run_words=$(grep '^WvdiExecReadStatusMCU' spin.out | sed -e 's/.*@0=\[//' -e 's/\].*//')
read -r -a run_words <<< "$run_words"
# Running after the abort and the pause; stopped with cause 1 at the
# branch after its many instructions; the go's request abandoned, the
# next request (same sequence number) answered, no request sent twice (a
# time-out's purge would abandon the run too, but late); a step after it
# steps.
if ! grep -q '^abort = 0 err=\[\]' spin.out || ! grep -q '^status state=10 ' spin.out ||
   [ "${run_words[0]:-}" != 00000002 ] || [ "${run_words[9]:-}" != 00000001 ] || [ "${run_words[3]:-}" != 00FF0000 ] ||
   [ $((16#${run_words[20]:-0})) -lt 1000 ] || ! grep -q '^regs = 0 .* PCB=FF ' spin.out ||
   ! grep -q '^step start=0 state=2 pc=FF0000 cause=11 .*err=\[\]$' spin.out ||
   ! grep -A1 '^dle 00 [0-9A-F]* 0C 00 00$' log | grep -qx 'break' ||
   ! awk '$1 == "break" { prev = "" } $1 == "dle" { if ("s" $3 == prev) twice = 1; prev = "s" $3 } END { exit twice }' log ||
   ! grep -q "^WvdiInitReadMonInf(_) = 0 @0=\[[0-9A-F]* FF000703 " spin.out; then
  echo "the run abandoned by its initialise:"; cat spin.out; tail -5 log; fail=1
fi

start fakeice pty --script "$cases/replies"
timeout 120 "$bin/simrun" Wd513r1 -c "device rs $addr 115200; $(grep -v '^#' "$cases/script" | paste -sd';'); device close" > out
stop_stand_in
grep -v -e '^device ' -e '^bind ' out > out.kept
diff -u "$cases/expected.out" out.kept || { echo "the answers differ"; fail=1; }
diff -u "$cases/expected.log" log || { echo "the requests differ"; fail=1; }
exit $fail
