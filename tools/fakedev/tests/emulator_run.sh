#!/usr/bin/env bash
# Programs run through the emulator target against the stand-in emulator
# (fakeice --model e2 over a simulator target), over each link, and the
# same script run on the simulator target directly: the registers and
# the memory after the run, a step and a step over must be the same; an
# abort stops a program that runs for ever with cause 1.
#
#   emulator_run.sh BIN_DIR TEST_BIN_DIR PROGRAM_DIR CALLS_ASM
#
# CALLS_ASM is the simulators' program of near and far calls.
set -u
bin=$1 tests=$2 programs=$3 calls=$4
. "$(dirname "$0")/stand_in.sh" m513_emulator
mkdir bus
export M513_USB_SIM=$work/bus
cp "$calls" calls.asm && cp "$programs/spin.asm" . || exit 1
for p in calls spin; do
  "$bin/qasm513s" -cpu KQ51673 $p.asm > /dev/null &&
    "$bin/qlnk513s" -cpu KQ51673 -o $p.abs $p.obj > /dev/null || { echo "cannot build $p"; exit 1; }
done

fail=0
# start LINK: a stand-in on the link; its address in $addr.
start() {
  local args=("$1")
  [ "$1" = usb ] && args=(usb "$work/bus/ice" --product 2005)
  launch "addr_$1" "$tests/fakeice" "${args[@]}" --model e2 --sim Wv513f3 --idle 120000 --log "log_$1"
}
# device LINK: the simrun command that opens it.
device() {
  case $1 in
    pty) echo "device rs $addr 115200" ;;
    tcp) echo "device lan $addr" ;;
    usb) echo "device usb" ;;
  esac
}
# The lines of a run to compare: registers but TBR (the emulator has
# none) and memory.
kept() { grep -E '^(regs|read) ' | sed -e 's/ TBR=[0-9A-F]*//'; }

prepare="load calls.abs; reset; reg PCB FF; reg PC 0; reg DPR 0; reg SSP 800; reg PS 20; reg RL1 12340000"
script="$prepare; until done; regs; read 1000 4; read 7F6 10; $prepare; step; regs; step 6; regs; over; regs; read 7F0 16"
"$bin/simrun" Wv513f3 -c "session open; chip 70; map 0 FFFFFF 7; $script" > direct.out
kept < direct.out > direct.kept
[ "$(wc -l < direct.kept)" -eq 7 ] || { echo "the direct run is short:"; cat direct.out; exit 1; }

for link in pty tcp usb; do
  start $link
  timeout 300 "$bin/simrun" Wd513e2 -c "$(device $link); chip 70; session open; $script; device close" > $link.out
  kept < $link.out > $link.kept
  if ! diff -u direct.kept $link.kept; then echo "$link: the emulator's run differs"; cat $link.out; fail=1; fi
  # The open over a fresh link: the environment, the information, the
  # query and the switch in DLE frames numbered 0-3; then the length
  # format.
  if [ $link = pty ]; then
    printf 'dle 00 00 F4 00\ndle 00 01 00 00\ndle 00 02 F9 00\ndle 00 03 F8 00 42 01\n' > open.expect
    head -4 log_pty > open.log
    if ! diff -u open.expect open.log || ! sed -n 5p log_pty | grep -q '^length 00 04 02 00$'; then
      echo "pty: the open's requests"; head -6 log_pty; fail=1
    fi
  fi
  # A step ends at its temporary break, which is cancelled after the stop.
  if ! grep -q '^step start=0 state=2 pc=FF0003 cause=11' $link.out; then echo "$link: the step"; cat $link.out; fail=1; fi
  stop_stand_in
done

# The emulator and its monitor checked at open, the identity from the
# scenario file: another emulator's code (9218), a monitor below the
# version the chip needs (9220: a chip other than 68 or 70 needs 255.255).
while IFS='|' read -r identity chip expect; do
  printf '%s\n' "$identity" > identity.scenario
  launch check_addr "$tests/fakeice" pty --model e2 --sim Wv513f3 --idle 120000 --scenario identity.scenario
  timeout 300 "$bin/simrun" Wd513e2 -c "device rs $addr 115200; chip $chip; session open; device close" > check.out
  if ! grep -q "^session open: WvdiInitOpen=$expect" check.out; then echo "open with $identity, chip $chip:"; cat check.out; fail=1; fi
  stop_stand_in
done << 'CASES'
emulator-code 320|70|-1 .*err=\[9218\]
monitor-version 4.0|66|-1 .*err=\[9220\]
monitor-version 255.255|66|0 
monitor-version 0.0|68|0 
CASES

# An abort of a program that runs for ever: the loop's limit aborts it,
# and the stop reads cause 1.
start pty
timeout 300 "$bin/simrun" Wd513e2 -c "$(device pty); chip 70; session open; load spin.abs; reset; reg PCB FF; reg PC 0; go 20; call WvdiEnvSetReceiveLength 100; read 0 150; device close" > abort.out
if ! grep -q '^go start=0 state=2 pc=FF0000 cause=1 .* limit' abort.out; then
  echo "abort:"; cat abort.out; fail=1
fi
stop_stand_in
# Reads in pieces of the receive limit less 32 bytes: 150 bytes at a limit
# of 100 are 68, 68 and 14.
grep ' 31 00 ' log_pty | cut -d' ' -f4-17 > pieces.log
printf '%s\n' "31 00 00 00 00 00 00 00 00 00 00 44 00" "31 00 00 00 00 00 00 44 00 00 00 44 00" \
  "31 00 00 00 00 00 00 88 00 00 00 0E 00" > pieces.expect
if ! diff -u pieces.expect pieces.log; then echo "the read's pieces"; fail=1; fi
exit $fail
