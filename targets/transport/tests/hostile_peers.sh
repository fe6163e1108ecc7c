#!/usr/bin/env bash
# The hosts of the transport against peers on 127.0.0.1 that stall, stall
# in the middle of a frame, overrun the wire buffer or send garbage
# (hostile_peer), and against the stand-in emulator that stops answering
# over the simulated USB bus (fakeice): each wait ends within its bound
# with the communication error and a non-zero exit, and SIGTERM or SIGINT
# during a wait ends the host within a second (over USB within the read of
# the driver in progress, the stand-in's second).
#
#   hostile_peers.sh BIN_DIR TEST_BIN_DIR
set -u
bin=$1 tests=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_hostile_peers.XXXXXX")
pids=()
. "$(dirname "$0")/../../../tests/jobs.sh" || exit 1
on_exit 'end_job "${pids[@]}"; rm -rf "$work"'
cd "$work" || exit 1
fail=0
bounded=()
now() { date +%s%N; }
ms_since() { echo $((($(now) - $1) / 1000000)); }

# peer MODE DIR: a hostile peer for one host, its address in DIR/addr.
peer() {
  mkdir -p "$2"
  "$tests/hostile_peer" "$1" --life 120000 > "$2/addr" &
  pids+=($!)
  for _ in $(seq 200); do [ -s "$2/addr" ] && break; sleep 0.05; done
  [ -s "$2/addr" ] || { echo "the peer $1 did not start"; exit 1; }
}
# setup DIR MODULE COMMUNICATION: the set-up file DIR/t.sup.
setup() {
  printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=%s.dll\r\nMonitor Load=0\r\nMcu Name=KQ51339\r\n' "$2" > "$1/t.sup"
  printf 'Monitor Combination Version=10100\r\n[Device]\r\nCommunication=%s\r\n' "$3" >> "$1/t.sup"
}
# dbgrun_in DIR: dbgrun on the set-up of DIR, in the background; its pid
# in $host.
dbgrun_in() {
  (cd "$1" && exec "$bin/dbgrun" --mcu KQ51339 t.sup -c "SHOW REGISTER" > out 2> err) &
  host=$!
}
# signalled NAME SIGNAL BOUND_MS [MESSAGE]: sends SIGNAL to $host after a
# second of waiting; it must end with 3 within BOUND_MS, with the
# communication error and its own line about the interrupt.
signalled() {
  local name=$1 sig=$2 bound=$3 sent code took
  sleep 1
  sent=$(now)
  signal_job "$sig" "$host"
  wait "$host"
  code=$?
  took=$(ms_since "$sent")
  [ "$code" = 3 ] || { echo "$name: exit $code after SIG$sig, not 3"; fail=1; }
  ((took < bound)) || { echo "$name: ended $took ms after SIG$sig"; fail=1; }
  grep -q 'E4601S: communication error' "$name/out" || { echo "$name: no communication error:"; cat "$name/out"; fail=1; }
  grep -qx "dbgrun: the run was interrupted (SIG$sig)" "$name/err" || { echo "$name: no message:"; cat "$name/err"; fail=1; }
}

# The waits of the Parts' 25-second time-out, without a signal, started
# first and looked at last: the open's exchange and the session end's
# each wait once, whatever the fault, and the communication error is said.
for mode in stall midframe garbage overrun; do
  d=bound_$mode
  peer $mode $d
  setup $d Wd513e1 "LAN $(head -1 $d/addr)"
  (
    cd $d || exit 1
    start=$(now)
    "$bin/dbgrun" --mcu KQ51339 t.sup -c "SHOW REGISTER" > out 2> err
    echo "$? $(ms_since "$start")" > end
  ) &
  bounded+=($!)
done

# transrun: the exchange with a time-out of 500 ms, its repeats within it.
while read -r mode result bound; do
  d=transrun_$mode
  peer $mode $d
  start=$(now)
  printf 'timeout 500\nopen lan %s\nsend 40 00\nclose\n' "$(head -1 $d/addr)" | "$tests/transrun" > $d/out
  took=$(ms_since "$start")
  grep -q "^send $result check -1 reply \[\] errors \[1537 \"($result)\"\]" $d/out ||
    { echo "transrun $mode:"; cat $d/out; fail=1; }
  ((took < bound)) || { echo "transrun $mode: $took ms"; fail=1; }
done << 'MODES'
stall 17 5000
garbage 17 5000
overrun 7 1000
MODES
# A time-out that would wait without end is refused, and the one set stays.
printf 'timeout 700\ntimeout -5\ntimeout 0\ntimeout 600001\n' | "$tests/transrun" > timeouts.out
printf 'timeout 0 now 700\ntimeout 15 now 700\ntimeout 15 now 700\ntimeout 15 now 700\n' | diff -u - timeouts.out ||
  fail=1

# The same refusal on the emulator target, from a set-up file's start batch
# and from a command line; the time-out set stays.
d=timeout_lines
mkdir -p $d
"$tests/fakeice" tcp --model e1 --sim Wv513f3 --idle 60000 > $d/addr 2> /dev/null &
pids+=($!)
for _ in $(seq 200); do [ -s $d/addr ] && break; sleep 0.05; done
setup $d Wd513e1 "LAN $(head -1 $d/addr)"
printf '[Start]\r\nBatch File=start.prc\r\n' >> $d/t.sup
printf 'CMD TIMEOUT=-5\n' > $d/start.prc
(cd $d && "$bin/dbgrun" --mcu KQ51339 t.sup -c "CMD TIMEOUT=0" -c "CMD TIMEOUT=600001" -c "CMD TIMEOUT" > out 2>&1)
[ "$(grep -c 'E4006S: parameter error' $d/out)" = 3 ] && grep -q '^TIMEOUT : <25000>' $d/out ||
  { echo "CMD TIMEOUT:"; cat $d/out; fail=1; }

# SIGTERM or SIGINT during each kind of wait, on each emulator target.
while read -r mode module sig; do
  d=signal_${mode}_${module}_$sig
  peer $mode $d
  setup $d $module "LAN $(head -1 $d/addr)"
  dbgrun_in $d
  signalled $d $sig 1000
done << 'WAITS'
stall Wd513e1 TERM
midframe Wd513e1 TERM
garbage Wd513e1 TERM
stall Wd513e2 TERM
stall Wd513e3 TERM
midframe Wd513e2 INT
WAITS

# Over the simulated USB bus: the stand-in emulator stops answering.
d=signal_usb
mkdir -p $d/bus
export M513_USB_SIM=$work/$d/bus
echo '* drop' > $d/drop
"$tests/fakeice" usb "$work/$d/bus/ice" --product 2005 --scenario $d/drop --idle 120000 > $d/addr 2> /dev/null &
pids+=($!)
for _ in $(seq 200); do [ -s $d/addr ] && break; sleep 0.05; done
setup $d Wd513e2 USB
dbgrun_in $d
signalled $d TERM 1600
unset M513_USB_SIM

# The loader's engine: its bound, and SIGTERM during it.
d=montest_bound
peer stall $d
start=$(now)
"$bin/montest" monload --model EQ7098 --lan "$(head -1 $d/addr)" --no-waits entry > $d/out 2>&1 &
montest_bound=$!
d=montest_signal
peer stall $d
"$bin/montest" monload --model EQ7098 --lan "$(head -1 $d/addr)" --no-waits entry > $d/out 2> $d/err &
host=$!
sleep 1
sent=$(now)
signal_job TERM "$host"
wait $host
code=$?
took=$(ms_since "$sent")
{ [ "$code" = 3 ] && ((took < 1000)) && grep -q '^message 8015' $d/out &&
  grep -qx 'montest: the run was interrupted (SIGTERM)' $d/err; } ||
  { echo "montest after SIGTERM: exit $code in $took ms"; cat $d/out $d/err; fail=1; }
wait $montest_bound
code=$?
took=$(ms_since "$start")
# The loader's row: 20 seconds for a LAN exchange, its repeats within it.
{ [ "$code" = 1 ] && ((took < 30000)) && grep -q '^message 8015' montest_bound/out; } ||
  { echo "montest on a silent peer: exit $code in $took ms"; cat montest_bound/out; fail=1; }

# The bounded runs: the error said, the host ended non-zero, a wait of 25
# seconds each for the open's exchange and the session end's (the overrun
# refused at once).
wait "${bounded[@]}"
for mode in stall midframe garbage overrun; do
  d=bound_$mode
  read -r code took < $d/end
  bound=60000
  [ $mode = overrun ] && bound=5000
  [ "$code" != 0 ] || { echo "$d: exit 0"; fail=1; }
  ((took < bound)) || { echo "$d: $took ms"; fail=1; }
  grep -q 'E4601S: communication error' $d/out || { echo "$d: no communication error:"; cat $d/out; fail=1; }
done
exit $fail
