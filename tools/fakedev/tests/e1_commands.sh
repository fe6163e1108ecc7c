#!/usr/bin/env bash
# Wd513e1 against the stand-in: its commands byte by byte and its reply
# decoding against a scripted emulator (e1/), then its session over the
# second emulator model (fakeice --model e1) on a pty, over TCP and on
# USB, a program run and stepped there that matches the simulator
# target's, and the sessions the chip check and the version floor refuse.
#
#   e1_commands.sh BIN_DIR TEST_BIN_DIR CASE_DIR CALLS_ASM
set -u
bin=$1 tests=$2 cases=$3 calls=$4
. "$(dirname "$0")/stand_in.sh" m513_e1
mkdir bus
export M513_USB_SIM=$work/bus
fail=0

launch addr "$tests/fakeice" pty --idle 120000 --log log --script "$cases/replies"
timeout 120 "$bin/simrun" Wd513e1 -c "device rs $addr 115200; $(grep -v '^#' "$cases/script" | paste -sd';'); device close" > out
stop_stand_in
grep -v -e '^device ' -e '^bind ' out > out.kept
diff -u "$cases/expected.out" out.kept || { echo "the answers differ"; fail=1; }
diff -u "$cases/expected.log" log || { echo "the requests differ"; fail=1; }

cp "$calls" calls.asm || exit 1
"$bin/qasm513s" -cpu KQ51673 calls.asm > /dev/null &&
  "$bin/qlnk513s" -cpu KQ51673 -o calls.abs calls.obj > /dev/null || { echo "cannot build calls"; exit 1; }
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
    pty) launch addr "$tests/fakeice" pty --model e1 --sim Wv513f3 --idle 120000 --log log_pty
         open="device rs $addr 115200" ;;
    tcp) launch addr "$tests/fakeice" tcp --model e1 --sim Wv513f3 --idle 120000 --log log_tcp
         open="device lan $addr" ;;
    usb) launch addr "$tests/fakeice" usb "$work/bus/ice" --model e1 --sim Wv513f3 --idle 120000 --log log_usb
         open="device usb" ;;
  esac
  timeout 300 "$bin/simrun" Wd513e1 -c "$open; chip 70; session open; call WvdiEnvGetMonitorID; call WvdiEnvSetReceiveLength 65536; $script; device close" > $link.out
  stop_stand_in
  grep -q '^session open: WvdiInitOpen=0 .*debug=1' $link.out && grep -q '^WvdiEnvGetMonitorID() = 70' $link.out ||
    { echo "$link: the session"; cat $link.out; fail=1; }
  kept < $link.out > $link.kept
  diff -u direct.kept $link.kept || { echo "$link: the run differs"; cat $link.out; fail=1; }
  # The steps end as steps (cause 11), the run at its break (cause 5).
  [ "$(grep -c '^\(step\|over\) start=0 state=2 .*cause=11 ' $link.out)" -eq 3 ] &&
    grep -q '^until done go start=0 state=2 pc=FF001D cause=5 ' $link.out || { echo "$link: the stop causes"; fail=1; }
done

# The model's analysis: hit and interval counts and a trace frame from the
# scenario, coverage from the run (the first byte of every instruction:
# 0xFF0000, 0xFF0003 and 0xFF0006 of the first eight).
printf '%s\n' "hit-counts 5 0 0 0 0 0 0 0" "performance-counts 0 7 0 0 0 0 0 0" "trace-frame 00 FF 00 10 12 34 88 C0 AB 05" > analysis
launch addr "$tests/fakeice" pty --model e1 --sim Wv513f3 --scenario analysis --idle 120000
timeout 120 "$bin/simrun" Wd513e1 -c "device rs $addr 115200; chip 70; session open; call WvdiEnvSetReceiveLength 65536; $setup; until done; call Wvdi16SeqSet 0 1 {0,1,0,0,0,2,0,0,0}; call Wvdi16SeqReadHitCount 1 _; call Wvdi16PfmReadCount 2 _; call Wvdi16TrcRead {0} {1} _; call Wvdi16CovReadData {0xFF0000,0,0,0xFF0007,0,0} _; device close" > analysis.out
stop_stand_in
for want in 'Wvdi16SeqReadHitCount(1 _) = 0 @1=\[00000005\]' 'Wvdi16PfmReadCount(2 _) = 0 @1=\[00000007\]' \
            'Wvdi16TrcRead({0} {1} _) = 0 @0=\[\] @1=\[00000001\] @2=\[00FF0010 00000000 00000000 00000000 00001234 00000000 00000000 00000000 00000008 00000008 000000AB 00000000 00000000 00000001 00000000 00000000 00000000 00000000 00000006 00000005' \
            'Wvdi16CovReadData({0xFF0000,0,0,0xFF0007,0,0} _) = 0 @1=\[10 01 00 10\]'; do
  grep -q "^$want" analysis.out || { echo "the model's analysis: $want"; cat analysis.out; fail=1; }
done

# An event mode left and chosen again brings its events back as they were:
# leaving it turns them off in the emulator only.
launch addr "$tests/fakeice" pty --model e1 --sim Wv513f3 --idle 120000
timeout 120 "$bin/simrun" Wd513e1 -c "device rs $addr 115200; chip 70; session open; event code 1 1000; event code 2 2000 off; call Wvdi16EvtSetMode 1; call Wvdi16EvtSetMode 0; event read code 1; event read code 2; device close" > modes.out
stop_stand_in
for want in 'event read code 1 = 0 number=1 enabled=1 ' 'event read code 2 = 0 number=2 enabled=0 '; do
  grep -q "^$want" modes.out || { echo "the event mode's events: $want"; cat modes.out; fail=1; }
done

# The chip check: under pod 16 the id must be the chip's code; under
# another pod only the pairs 66/82, 68/84 and 70/86 pass. The version
# floor is 4.1.
open_with() {
  printf '%s\n' "$@" > scenario
  launch addr "$tests/fakeice" pty --model e1 --sim Wv513f3 --scenario scenario --idle 120000
  timeout 120 "$bin/simrun" Wd513e1 -c "device rs $addr 115200; chip $chip; session open; device close" > open.out
  stop_stand_in
  grep '^session open' open.out
}
expect_open() {
  local want=$1 chip=$2
  shift 2
  local got
  got=$(open_with "$@")
  case $want in
    pass) [[ $got == *"WvdiInitOpen=0 "*"debug=1"* ]] ;;
    *) [[ $got == *"WvdiInitOpen=-1 "*"err=[$want]"* ]] ;;
  esac || { echo "chip $chip with $*: wanted $want, got: $got"; fail=1; }
}
expect_open pass 66 "pod 0" "chip-id 82"
expect_open 9218 64 "pod 0" "chip-id 64"
expect_open pass 64 "pod 16" "chip-id 64"
expect_open 9218 70 "pod 16" "chip-id 86"
expect_open pass 70 "pod 0" "chip-id 86"
expect_open 9220 70 "monitor-version 4.0"
expect_open pass 70 "monitor-version 4.1"
expect_open pass 70 "monitor-version 99.0"

# The debug pseudo-device speaks this command set: the session opens
# (pod 16, version 99.0), its registers and the memory of its areas read
# back what was written, and its stopped-state byte 0x80 decodes as state
# 0 with the state flag.
timeout 60 "$bin/simrun" Wd513e1 -c 'chip 70; device lan $$quirk; session open; call WvdiInitReadMonInf _; call WvdiInitReadMonID _; reg PC 1234; reg A 56789A; regs; write 3800 11 22 33 44; read 3800 4; call WvdiMemWrite {0x300000,0,0} 1 2 {0xAB,0xCD,0xEF,0x01}; call WvdiMemRead {0x300000,0,0} 1 {2} _; call WvdiExecResetMCU 0; call WvdiExecReadStatusMCU _; device close' > quirk.out
for want in 'session open: WvdiInitOpen=0 .*debug=1' 'WvdiInitReadMonInf(_) = 0 @0=\[00000000 00420063\]' \
            'WvdiInitReadMonID(_) = 0 @0=\[0046 0010\]' 'regs = 0 A=56789A .*PC=1234 ' 'read 003800 = 0 count=4 \[11 22 33 44\]' \
            'WvdiMemRead({0x300000,0,0} 1 {2} _) = 0 @2=\[0002\] @3=\[AB CD EF 01\]' \
            'WvdiExecReadStatusMCU(_) = 0 @0=\[00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 00000000 000000FF 00000001 00000000 00000001 '; do
  grep -q "^$want" quirk.out || { echo "the pseudo-device: $want"; cat quirk.out; fail=1; }
done
exit $fail
