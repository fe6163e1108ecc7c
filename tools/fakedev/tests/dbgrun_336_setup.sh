#!/usr/bin/env bash
# dbgrun on Wd513e4 over the EQ7098 stand-in (fakeice --model e4) on USB,
# from a set-up file of the user's: both performance areas reach the
# emulator and come back in the file at the end; a start whose boot-ROM
# image is missing leaves the file as it was, byte for byte.
#
#   dbgrun_336_setup.sh BIN_DIR TEST_BIN_DIR
set -u
bin=$1 tests=$2
. "$(dirname "$0")/stand_in.sh" m513_dbgrun336
mkdir bus boot noboot
export M513_USB_SIM=$work/bus HOME=$work TMP=$work
fail=0
printf 'S00B0000424F4F5420563031E9\n' > boot/KQ5F782_0007_E.mhx
printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e4\r\nMonitor Load=0\r\nMcu Name=KQ5F782\r\nMonitor Combination Version=10100\r\n[Device]\r\nCommunication=USB\r\n[Break Environment]\r\nFlag=Enable\r\nPerformance Trigger0=00FF8000 00FF8010 1 ? ?\r\nPerformance Trigger1=00FF8100 00FF8110 0 ? ?\r\n' > user.sup
cp user.sup before.sup

launch addr "$tests/fakeice" usb "$work/bus/ice" --model e4 --sim "$bin/Wv513f3.so" --idle 120000
timeout 120 "$bin/dbgrun" --bootrom noboot user.sup -c "SHOW PERFORMANCE /AREA" > noboot.out 2>&1
stop_stand_in
cmp -s user.sup before.sup || { echo "a start without its boot-ROM image changed the set-up file:"; diff before.sup user.sup; fail=1; }

launch addr "$tests/fakeice" usb "$work/bus/ice" --model e4 --sim "$bin/Wv513f3.so" --idle 120000
timeout 120 "$bin/dbgrun" --bootrom boot user.sup -c "SHOW PERFORMANCE /AREA" > areas.out 2>&1
stop_stand_in
grep -q '^   1 FF8000 .. FF8010 enable' areas.out && grep -q '^   2 FF8100 .. FF8110 disable' areas.out ||
  { echo "the areas read:"; cat areas.out; fail=1; }
for want in 'Performance Trigger0=00FF8000 00FF8010 1 ? ?' 'Performance Trigger1=00FF8100 00FF8110 0 ? ?'; do
  tr -d '\r' < user.sup | grep -qxF "$want" || { echo "not saved: $want"; tr -d '\r' < user.sup; fail=1; }
done
exit $fail
