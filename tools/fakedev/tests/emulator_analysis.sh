#!/usr/bin/env bash
# The emulator target's analysis units byte by byte against a scripted
# stand-in: for each case folder (replies, script), what simrun prints
# and the requests the stand-in logs must be those of its expected.out
# and expected.log. A case with a file "tcp" talks to the stand-in over
# TCP (a link the emulator does not call serial), else over a pty.
# Then a program runs on the stand-in emulator over a simulator target:
# its coverage must read as the simulator target's own, and its trace,
# a performance section, a sequencer level's hits and a RAM-checker
# sample must be what the run makes them; and the trace and performance
# buffers of a scenario must read as worked out by hand.
#
#   emulator_analysis.sh BIN_DIR TEST_BIN_DIR CASES_DIR CALLS_ASM
set -u
bin=$1 tests=$2 cases=$3 calls=$4
. "$(dirname "$0")/stand_in.sh" m513_emuanalysis
fail=0
for case in "$cases"/*/; do
  name=$(basename "$case")
  if [ -f "$case/tcp" ]; then link=tcp device="device lan"; else link=pty device="device rs"; fi
  launch addr "$tests/fakeice" $link --idle 120000 --log log --script "$case/replies"
  [ $link = pty ] && addr="$addr 115200"
  timeout 120 "$bin/simrun" Wd513e2 -c "$device $addr; $(grep -v '^#' "$case/script" | paste -sd';'); device close" > out
  stop_stand_in
  grep -v -e '^device ' -e '^bind ' out > out.kept
  diff -u "$case/expected.out" out.kept || { echo "$name: the answers differ"; fail=1; }
  diff -u "$case/expected.log" log || { echo "$name: the requests differ"; fail=1; }
done

cp "$calls" calls.asm || exit 1
"$bin/qasm513s" -cpu KQ51673 calls.asm > /dev/null &&
  "$bin/qlnk513s" -cpu KQ51673 -o calls.abs calls.obj > /dev/null || { echo "cannot build calls"; exit 1; }
prepare="load calls.abs; reset; reg PCB FF; reg PC 0; reg DPR 0; reg SSP 800; reg PS 20"
covered="cov read FF0000 FF003F; cov read FE0000 FE000F; cov count FF0000 FFFFFF"
"$bin/simrun" Wv513f3 -c "session open; chip 70; map 0 FFFFFF 7; call Wvdi16CovInitMap; $prepare; until done; $covered" |
  grep '^cov ' > cov.direct
launch addr "$tests/fakeice" tcp --model e2 --sim Wv513f3 --idle 120000 --log log
run="call Wvdi16CovInitMap; $prepare; call Wvdi16TrcSetControl 0; until done; $covered; trace status"
# The 27 instructions up to done, the 16th (ADDSP) found by a search.
run="$run; call Wvdi16TrcRead {0} {1} _; call Wvdi16TrcRead {26} {1} _"
run="$run; call Wvdi16TrcSearch {0,0,26,0xFF0011,0,0,0xFFFFFF,0,0,0,0,0,0,0x00070000} _ 64"
# Section 1 from add2's entry to the return: 8 instructions, 25 units each;
# event 1 bound to level 1.
run="$run; $prepare; call Wvdi16SeqSet 0 1 {0,1,0,0,0,0x2000,0,0,0}; call Wvdi16EvtSetMode 2"
run="$run; event code 1 add2 seq; event code 2 FF0011; until done; call Wvdi16PfmReadTime 1 _"
run="$run; call Wvdi16SeqReadHitCount 1 _; call WvdiRamChkSetAddr 0 {0x1000,0,0} 0; ramchk data"
timeout 120 "$bin/simrun" Wd513e2 -c "device lan $addr; chip 70; session open; $run; device close" > run.out
stop_stand_in
grep '^cov ' run.out > cov.emu
diff -u cov.direct cov.emu || { echo "the emulator's coverage differs from the simulator's"; fail=1; }
expect() {
  grep -qF -- "$1" run.out || { echo "the run lacks: $1"; fail=1; }
}
expect "trace status = 0 frames=1 oldest=26 "
expect "Wvdi16TrcRead({0} {1} _) = 0 @0=[] @1=[00000001] @2=[00FF0000 "
expect "Wvdi16TrcRead({26} {1} _) = 0 @0=[0000001A] @1=[00000001] @2=[00FF001A "
expect "_ 64) = 0 @1=[00000000 00000001 0000000F]"
expect "Wvdi16PfmReadTime(1 _) = 0 @1=[00000000 000000C8 00000000 000000C8 00000000 000000C8 00000001]"
expect "Wvdi16SeqReadHitCount(1 _) = 0 @1=[00000001]"
expect "ramchk data = 0 length=676 [00 01 00 00 06 00 00 00]"

# The buffers of a scenario through the stand-in: the instruction at
# 0x2000 and its merged data, and section 1 of the two records.
launch addr "$tests/fakeice" tcp --model e2 --sim Wv513f3 --idle 120000 --scenario "$(dirname "$0")/analysis_scenario/scenario"
run="trace status; trace insn 2; call Wvdi16TrcRead {0} {1} _; call Wvdi16EvtSetMode 2"
run="$run; call Wvdi16PfmReadTime 1 _; call Wvdi16PfmReadCount 1 _; call Wvdi16PfmReadCount 2 _"
timeout 120 "$bin/simrun" Wd513e2 -c "device lan $addr; chip 70; session open; $run; device close" >> run.out
stop_stand_in
expect "trace status = 0 frames=1 oldest=3 "
expect "trace insn 2 = 0 002000[4A 34 12 00]/4 insn=1 complete=1"
expect "Wvdi16TrcRead({0} {1} _) = 0 @0=[] @1=[00000001] @2=[00002000 00000000 00000000 00000001 0000344A "
expect "Wvdi16PfmReadTime(1 _) = 0 @1=[00000000 000004E2 00000000 000004E2 00000000 000004E2 00000001]"
expect "Wvdi16PfmReadCount(1 _) = 0 @1=[00000001]"
expect "Wvdi16PfmReadCount(2 _) = 0 @1=[00000001]"
[ $fail = 0 ] || cat run.out
exit $fail
