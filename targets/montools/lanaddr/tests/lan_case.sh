#!/usr/bin/env bash
# The program end to end without a display: lanaddr over a one-emulator
# list, with USB chosen in its communication dialog, reads the settings
# of the stand-in's command monitor and sets them back from the form;
# the stand-in must have seen the read request, then the write frame of
# the values it answered. Then the text monitor's method over USB: the
# Read is refused with no exchange.
#
#   lan_case.sh LANADDR FAKEICE
set -u
. "$(dirname "$0")/../../../../tests/jobs.sh" || exit 1
lanaddr=$(realpath "$1") fakeice=$(realpath "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_lanaddr_XXXXXX")
pid=
cleanup() {
  end_job "$pid"
  rm -rf "$work"
}
on_exit cleanup
cd "$work" || exit 1
mkdir -p bus run
chmod 700 run
export M513_USB_SIM=$work/bus XDG_CONFIG_HOME=$work/cfg XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen
unset LUMLANG LANG LC_ALL LC_MESSAGES
fail=0

# Starts the stand-in on the simulated bus, logging to $2; it ends, its
# log complete, half a second after the host closes.
start() {
  rm -f addr
  "$fakeice" usb "$work/bus/dev1" --model flash --lan-setting "$1" --log "$2" --idle 10000 > addr 2> err &
  pid=$!
  for _ in $(seq 1200); do [ -s addr ] && break; sleep 0.05; done
  [ -s addr ] || { echo "the stand-in did not start: $(cat err)"; exit 1; }
}
stop() {
  wait_job_end "$pid" 300
  end_job "$pid"
  pid=
}
# The series list of one emulator, with its LAN-setting method.
lists() {
  mkdir -p "root_$1/lib/513"
  printf '[DbgList]\nDebugger0=0,%s,RS/9600/19200,1,0,0,%s\nDebugger1=0,%s,LAN,1,0,0,0\n' "$1" "$2" "$1" \
    > "root_$1/lib/513/wd513.def"
}
run() {
  LUMTRA=$work/root_$2 M513_UI_SCRIPT=$work/$1 timeout 60 "$lanaddr" > "$1.out" 2>&1
  status=$?
  [ "$status" -eq 0 ] || { echo "$1: exit status $status"; cat "$1.out"; fail=1; }
}

lists EQ7098 3
lists EQ7099 1

# Read and Set are two sessions, each from sequence 0; a stand-in kept
# over both would take the Set for a repeated Read and answer it again,
# so each session gets a stand-in of its own while the program waits.
start 3 read.log
cat > command.txt << EOF2
answer dialog 1002 3028,ok
command 3023
command 3024
until-file 60000 0 $work/set.ready
answer message ok
command 3026
quit
EOF2
LUMTRA=$work/root_EQ7098 M513_UI_SCRIPT=$work/command.txt timeout 60 "$lanaddr" > command.out 2>&1 &
program=$!
stop
start 3 set.log
: > set.ready
wait "$program"
status=$?
[ "$status" -eq 0 ] || { echo "command: exit status $status"; cat command.out; fail=1; }
grep -q '^line [0-9]*: .* did not show within [0-9]* ms$' command.out && { echo "command: the script waited in vain"; cat command.out; fail=1; }
stop
cat > read.expect << EOF2
usb-request 220000
usb-write 9
dle 00 00 D1 00
usb-read 64 24
usb-closed
EOF2
cat > set.expect << EOF2
usb-request 220000
usb-write 26
dle 00 00 D0 00 C0 A8 00 0A FF FF FF 00 13 88 00 00 00 00 00 00 00
usb-read 64 8
usb-closed
EOF2
diff -u read.expect read.log || { echo "method 3: the Read's frames differ"; fail=1; }
diff -u set.expect set.log || { echo "method 3: the Set's frames differ"; fail=1; }

# The text monitor answers over RS-232C only: nothing may be written to
# the device (a command stand-in, since it logs every USB transfer).
start 3 text.log
cat > text.txt << EOF2
answer dialog 1002 3028,ok
answer message ok
command 3023
command 3024
quit
EOF2
run text.txt EQ7099
stop
grep -q usb-write text.log && { echo "method 1 over USB: frames were sent"; cat text.log; fail=1; }
exit "$fail"
