#!/usr/bin/env bash
# The emulator target's commands byte by byte and its decoding of the
# emulator's replies, against a scripted stand-in (commands/replies):
# what simrun prints and the requests the stand-in logs must be those of
# commands/expected.out and commands/expected.log. Then move, compare,
# search and fill through the stand-in emulator over a simulator target
# must leave the memory the simulator target leaves when asked directly,
# a data break stops a run where the simulator's own stops it, and a
# running program's memory is read through a real-time window.
#
#   emulator_commands.sh BIN_DIR TEST_BIN_DIR CASE_DIR PROGRAM_DIR CALLS_ASM
set -u
bin=$1 tests=$2 cases=$3 programs=$4 calls=$5
. "$(dirname "$0")/stand_in.sh" m513_emucmd
# start ARGS...: a stand-in on a pty; its path in $addr.
start() { launch addr "$tests/fakeice" pty --idle 120000 --log log "$@"; }
fail=0

start --script "$cases/replies"
timeout 120 "$bin/simrun" Wd513e2 -c "device rs $addr 115200; $(grep -v '^#' "$cases/script" | paste -sd';'); device close" > out
stop_stand_in
grep -v -e '^device ' -e '^bind ' out > out.kept
diff -u "$cases/expected.out" out.kept || { echo "the answers differ"; fail=1; }
diff -u "$cases/expected.log" log || { echo "the requests differ"; fail=1; }

# Memory operations, the same on the emulator as on the simulator.
"$bin/qasm513s" -cpu KQ51673 "$programs/spin.asm" -o spin.obj > /dev/null &&
  "$bin/qlnk513s" -cpu KQ51673 -o spin.abs spin.obj > /dev/null || { echo "cannot build spin"; exit 1; }
ops="write 1000 11 22 33 44 55 66 77 88; fill 2000 20FF AA 55 5A; move 1000 1007 2010; search 2000 20FF 1 33 44"
ops="$ops; search 2000 20FF 1 DE AD; compare 1000 1007 2010; write 2013 99; compare 1000 1007 2010"
ops="$ops; fill 3000 3002 1 2 3 4 5; move 1000 1003 FFFFFE; read 2000 32; read 3000 4; read FFFFFC 4"
kept() { grep -E '^(fill|move|search|compare|read) '; }
"$bin/simrun" Wv513f3 -c "session open; chip 70; map 0 FFFFFF 7; $ops" | kept > direct.out
[ "$(wc -l < direct.out)" -eq 11 ] || { echo "the direct run is short:"; cat direct.out; exit 1; }
start --model e2 --sim Wv513f3
timeout 120 "$bin/simrun" Wd513e2 -c "device rs $addr 115200; chip 70; session open; $ops; device close" > emu.out
kept < emu.out > emu.kept
diff -u direct.out emu.kept || { echo "the emulator's memory operations differ"; cat emu.out; fail=1; }
stop_stand_in

# A data break stops the run where the simulator's own does.
cp "$calls" calls.asm || exit 1
"$bin/qasm513s" -cpu KQ51673 calls.asm > /dev/null &&
  "$bin/qlnk513s" -cpu KQ51673 -o calls.abs calls.obj > /dev/null || { echo "cannot build calls"; exit 1; }
dbreak="load calls.abs; reset; reg PCB FF; reg PC 0; reg SSP 800; dbreak 1000 1 2; go; regs; read 1000 4"
stopped() { grep -E '^(go|regs|read) ' | sed -e 's/ TBR=[0-9A-F]*//' -e 's/ at=.*//' -e 's/^go [a-z]*=[0-9]* /go /'; }
"$bin/simrun" Wv513f3 -c "session open; chip 70; map 0 FFFFFF 7; $dbreak" | stopped > dbreak.direct
start --model e2 --sim Wv513f3
timeout 120 "$bin/simrun" Wd513e2 -c "device rs $addr 115200; chip 70; session open; $dbreak; device close" > dbreak.out
stop_stand_in
stopped < dbreak.out > dbreak.emu
if ! grep -q 'cause=7' dbreak.direct || ! diff -u dbreak.direct dbreak.emu; then
  echo "the data break"; cat dbreak.out; fail=1
fi

# A read while the program runs comes from the window that holds it.
start --model e2 --sim Wv513f3
timeout 120 "$bin/simrun" Wd513e2 -c "device rs $addr 115200; chip 70; session open; load spin.abs; reset; reg PCB FF; reg PC 0; write FF0100 5A A5; call Wvdi16MemSetRealtimeMonMap 1 0xFF0100 3; call WvdiExecGoMCU; read FF0100 2; call WvdiExecAbortMCU; status; device close" > window.out
if ! grep -q '^read FF0100 = 0 count=2 \[5A A5\]' window.out || ! grep -q ' 3A 48 01$' log; then
  echo "the read while running:"; cat window.out; fail=1
fi
stop_stand_in
exit $fail
