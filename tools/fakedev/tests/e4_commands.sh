#!/usr/bin/env bash
# Wd513e4 against the stand-in: its session, run control and registers
# byte by byte against a scripted emulator (e4/), then its session over
# the EQ7098 model (fakeice --model e4) on a pty, over TCP and on USB, a
# program run and stepped there that matches the simulator target's,
# its end, and the open that another emulator code refuses.
#
#   e4_commands.sh BIN_DIR TEST_BIN_DIR CASE_DIR CALLS_ASM
set -u
bin=$1 tests=$2 cases=$3 calls=$4
. "$(dirname "$0")/stand_in.sh" m513_e4
mkdir bus
export M513_USB_SIM=$work/bus
fail=0

launch addr "$tests/fakeice" pty --idle 120000 --log log --script "$cases/replies"
timeout 120 "$bin/simrun" Wd513e4 -c "device rs $addr 115200; $(grep -v '^#' "$cases/script" | paste -sd';'); device close" > out
stop_stand_in
grep -v -e '^device ' -e '^bind ' out > out.kept
diff -u "$cases/expected.out" out.kept || { echo "the answers differ"; fail=1; }
diff -u "$cases/expected.log" log || { echo "the requests differ"; fail=1; }

cp "$calls" calls.asm || exit 1
"$bin/qasm513s" -cpu KQ51673 calls.asm > /dev/null &&
  "$bin/qlnk513s" -cpu KQ51673 -o calls.abs calls.obj > /dev/null || { echo "cannot build calls"; exit 1; }
# The model has no TBR of the simulator's.
kept() { grep -E '^(regs|read) ' | sed -e 's/ TBR=[0-9A-F]*//'; }
# A step, five more to the call, a step over it, and the rest of the run;
# the simulator target reaches the call's return with a run to it.
setup="load calls.abs; reset; reg PCB FF; reg PC 0; reg DPR 0; reg SSP 800; reg PS 20"
script="$setup; step; regs; step 5; regs; over; regs; until done; regs; read 1000 4"
direct="$setup; step; regs; step 5; regs; until FF0011; regs; until done; regs; read 1000 4"
"$bin/simrun" Wv513f3 -c "session open; chip 70; map 0 FFFFFF 7; $direct" | kept > direct.kept
[ "$(wc -l < direct.kept)" -eq 5 ] || { echo "the direct run is short:"; cat direct.kept; exit 1; }
for link in pty tcp usb; do
  case $link in
    pty) launch addr "$tests/fakeice" pty --model e4 --sim Wv513f3 --idle 120000 --log log_pty
         open="device rs $addr 115200" ;;
    tcp) launch addr "$tests/fakeice" tcp --model e4 --sim Wv513f3 --idle 120000 --log log_tcp
         open="device lan $addr" ;;
    usb) launch addr "$tests/fakeice" usb "$work/bus/ice" --model e4 --sim Wv513f3 --idle 120000 --log log_usb
         open="device usb" ;;
  esac
  timeout 300 "$bin/simrun" Wd513e4 -c "$open; chip 5; session open; call WvdiEnvGetMonitorID; call WvdiEnvSetReceiveLength 65536; $script; device close" > $link.out
  stop_stand_in
  grep -q '^session open: WvdiInitOpen=0 .*debug=1' $link.out && grep -q '^WvdiEnvGetMonitorID() = 336' $link.out ||
    { echo "$link: the session"; cat $link.out; fail=1; }
  kept < $link.out > $link.kept
  diff -u direct.kept $link.kept || { echo "$link: the run differs"; cat $link.out; fail=1; }
  # The steps end as steps (cause 11), the run at its break (cause 5).
  [ "$(grep -c '^\(step\|over\) start=0 state=2 .*cause=11 ' $link.out)" -eq 3 ] &&
    grep -q '^until done go start=0 state=2 pc=FF001D cause=5 ' $link.out || { echo "$link: the stop causes"; fail=1; }
done

# The trace of the run, read through the model's 8-byte frames: the
# newest is the last instruction before the break (0xFF001A), the one
# before it the far subroutine's return (0xFE000B).
launch addr "$tests/fakeice" pty --model e4 --sim Wv513f3 --idle 120000
timeout 120 "$bin/simrun" Wd513e4 -c "device rs $addr 115200; chip 5; session open; call WvdiEnvSetReceiveLength 65536; $setup; until done; call Wvdi16TrcReadStatus _ _; call Wvdi16TrcRead {0} {1} _; call Wvdi16TrcRead {1} {1} _; session close; device close" > trace.out
stop_stand_in
# The session ends as it began: the model takes the end command.
grep -q '^session close: WvdiInitClose=0 .*err=\[\]' trace.out || { echo "the session's end"; cat trace.out; fail=1; }
for want in 'Wvdi16TrcReadStatus(_ _) = 0 @0=\[00000000 00000001 00000000 00000000 00000000 00000000 00000000 0000001A\]' \
            'Wvdi16TrcRead({0} {1} _) = 0 @0=\[\] @1=\[00000001\] @2=\[00FF001A ' 'Wvdi16TrcRead({1} {1} _) = 0 .* @2=\[00FE000B '; do
  grep -q "^$want" trace.out || { echo "the trace: $want"; cat trace.out; fail=1; }
done

# Only emulator code 336 opens a session.
launch addr "$tests/fakeice" pty --model e4 --sim Wv513f3 --emulator-code 328 --idle 120000
timeout 120 "$bin/simrun" Wd513e4 -c "device rs $addr 115200; session open; device close" > other.out
stop_stand_in
grep -q '^session open: WvdiInitOpen=-1 .*err=\[9218\]' other.out || { echo "another emulator code"; cat other.out; fail=1; }
exit $fail
