#!/usr/bin/env bash
# Wd513e3 against the stand-in: its commands byte by byte and its answers
# without commands against a scripted emulator (e3/), then its session
# over the emulator it serves (fakeice --model e3) on a pty and on USB,
# a program run there that matches the simulator target's, its flash
# through the configuration commands, and the session refused by an
# emulator of another code.
#
#   e3_commands.sh BIN_DIR TEST_BIN_DIR CASE_DIR PROGRAM_DIR CALLS_ASM
set -u
bin=$1 tests=$2 cases=$3 programs=$4 calls=$5
. "$(dirname "$0")/stand_in.sh" m513_e3
mkdir bus
export M513_USB_SIM=$work/bus
fail=0

launch addr "$tests/fakeice" pty --idle 120000 --log log --script "$cases/replies"
timeout 120 "$bin/simrun" Wd513e3 -c "device rs $addr 115200; $(grep -v '^#' "$cases/script" | paste -sd';'); device close" > out
stop_stand_in
grep -v -e '^device ' -e '^bind ' out > out.kept
diff -u "$cases/expected.out" out.kept || { echo "the answers differ"; fail=1; }
diff -u "$cases/expected.log" log || { echo "the requests differ"; fail=1; }

cp "$calls" calls.asm || exit 1
"$bin/qasm513s" -cpu KQ51673 calls.asm > /dev/null &&
  "$bin/qlnk513s" -cpu KQ51673 -o calls.abs calls.obj > /dev/null || { echo "cannot build calls"; exit 1; }
kept() { grep -E '^(regs|read) ' | sed -e 's/ TBR=[0-9A-F]*//'; }
script="load calls.abs; reset; reg PCB FF; reg PC 0; reg DPR 0; reg SSP 800; reg PS 20; until done; regs; read 1000 4; step; regs"
"$bin/simrun" Wv513f3 -c "session open; chip 70; map 0 FFFFFF 7; $script" | kept > direct.kept
[ "$(wc -l < direct.kept)" -eq 3 ] || { echo "the direct run is short:"; cat direct.kept; exit 1; }
for link in pty usb; do
  if [ $link = pty ]; then
    launch addr "$tests/fakeice" pty --model e3 --sim Wv513f3 --idle 120000 --log log_pty
    open="device rs $addr 115200"
  else
    # The stand-in's own product id is the one the module asks for.
    launch addr "$tests/fakeice" usb "$work/bus/ice" --model e3 --sim Wv513f3 --idle 120000 --log log_usb
    open="device usb"
  fi
  timeout 300 "$bin/simrun" Wd513e3 -c "$open; chip 70; session open; call WvdiEnvGetMonitorID; call WvdiEnvSetReceiveLength 65536; $script; device close" > $link.out
  stop_stand_in
  grep -q '^session open: WvdiInitOpen=0 .*debug=1' $link.out && grep -q '^WvdiEnvGetMonitorID() = 320' $link.out ||
    { echo "$link: the session"; cat $link.out; fail=1; }
  # The receive maximum of the link: 4000 on a serial line, 15992 on USB.
  maximum=4000
  [ $link = usb ] && maximum=15992
  grep -q "^WvdiEnvSetReceiveLength(65536) = $maximum " $link.out || { echo "$link: the receive maximum"; cat $link.out; fail=1; }
  kept < $link.out > $link.kept
  diff -u direct.kept $link.kept || { echo "$link: the run differs"; cat $link.out; fail=1; }
  # No real-time monitor: the go is the run command alone.
  grep -q ' 3B 48 ' log_$link && { echo "$link: a real-time monitor command went out"; fail=1; }
done

# The flash of the stand-in through the configuration commands: a
# configuration script makes the area mask the flex table's read (a raw
# frame) gives as its value.
launch addr "$tests/fakeice" pty --model e3 --sim Wv513f3 --idle 120000
timeout 120 "$bin/simrun" Wd513e3 -c "device rs $addr 115200; chip 70; session open; call WvdiInitExeConfig 2 {1,3}; call WvdiCommFrame {0xF6,0} {2}; call WvdiInitReadConfig _ _ _ _; call WvdiInitReadComQue _ _; device close" > flash.out
stop_stand_in
for want in 'WvdiCommFrame({0xF6,0} {2}) = 0 @0=\[00 00 00 00 00 0A\] @1=\[00000007\]' \
            'WvdiInitReadConfig(_ _ _ _) = 0 @0=\[00000001\] @1=\[0203\] @2=\[04050607\] @3=\[FFFFFFFF\]' \
            'WvdiInitReadComQue(_ _) = 0 @0=\[00000002\] @1=\[4F 4B\]'; do
  grep -q "^$want" flash.out || { echo "the flash commands: $want"; cat flash.out; fail=1; }
done

# The emulator of Wd513e2 (code 328) is refused, and so is a USB device
# of Wd513e2's product id.
launch addr "$tests/fakeice" pty --model e2 --sim Wv513f3 --idle 120000
timeout 120 "$bin/simrun" Wd513e3 -c "device rs $addr 115200; chip 70; session open; device close" > other.out
stop_stand_in
grep -q '^session open: WvdiInitOpen=-1 .*err=\[9218\]' other.out || { echo "another emulator's session"; cat other.out; fail=1; }
launch addr "$tests/fakeice" usb "$work/bus/ice" --model e3 --product 2005 --sim Wv513f3 --idle 120000
timeout 120 "$bin/simrun" Wd513e3 -c "device usb; device close" > product.out
stop_stand_in
grep -q '^device usb = 0' product.out && { echo "a device of another product id was opened"; cat product.out; fail=1; }
exit $fail
