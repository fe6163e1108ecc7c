#!/usr/bin/env bash
# Ctrl-C, SIGTERM and SIGHUP while ccrun or ccpp waits for a step: the
# signal reaches the step and every program it started (cpp and its cc1,
# the driver qcc513s with its ppcores, ccores, simrun), the run ends with 3 within a second, and no process,
# work folder or output is left behind.
#   ccrun_signals.sh CCRUN CCPP CC_BENCH_GEN RUNTIME_E2E
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../../tests/jobs.sh" || exit 1
ccrun=$1 ccpp=$2 gen=$3 e2e=$4
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/ccrun_signals.XXXXXX") || exit 1
writer=
on_exit 'end_job "$writer"; rm -rf "$work"'
cd "$work" || exit 1
mkdir tmp
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}
now() { date +%s%N; }
# Each run is a job of its own, as at a terminal: a signal sent to its
# process group is Ctrl-C (the steps run in groups of their own).
set -m

# The processes as /proc shows them, a line each: pid, name, state,
# parent, group (the names of the programs here hold no blank).
processes() { cat /proc/[0-9]*/stat 2> /dev/null | awk '{ gsub(/[()]/, "", $2); print $1, $2, $3, $4, $5 }'; }

# step_of PID NAME: waits (up to a minute) until PID runs a child named
# NAME; its pid, or nothing.
step_of() {
  local ticks child
  for ((ticks = 0; ticks < 6000; ++ticks)); do
    child=$(processes | awk -v p="$1" -v n="$2" '$4 == p && $2 == n { print $1; exit }')
    [ -n "$child" ] && { echo "$child"; return; }
    kill -0 "$1" 2> /dev/null || return
    sleep 0.01
  done
}

# running_in GROUP: the processes of the group that have not ended.
running_in() { processes | awk -v g="$1" '$5 == g && $3 != "Z"'; }

# interrupt NAME SIGNAL STEP COMMAND...: runs the command, sends SIGNAL
# once STEP runs (SIGTERM to the program alone, as kill(1) sends it, any
# other to its process group, as the terminal sends Ctrl-C), and checks
# the end.
interrupt() {
  local name=$1 sig=$2 step=$3 pid child group sent status ms
  shift 3
  TMPDIR=$work/tmp "$@" > out 2> err &
  pid=$!
  child=$(step_of "$pid" "$step")
  if [ -z "$child" ]; then
    bad "$name: $step never ran ($(head -3 err))"
    wait "$pid"
    return
  fi
  sleep 0.3
  # The step's group: its own, or the run's when the step has none.
  group=$(awk '{ print $5 }' "/proc/$child/stat")
  sent=$(now)
  if [ "$sig" = TERM ]; then signal_job TERM "$pid"; elif running_job "$pid"; then kill -"$sig" -- -"$pid"; fi
  wait "$pid"
  status=$?
  ms=$((($(now) - sent) / 1000000))
  echo "$name: $step interrupted with SIG$sig, ended $ms ms later, exit $status"
  [ "$status" = 3 ] || bad "$name: exit $status, not 3 ($(head -3 err))"
  # Every process of the step's group ends within three seconds too, on
  # a loaded machine (a cc1 whose cpp died first ends as an orphan a
  # moment later; one that has ended and waits for init to reap it runs
  # no more).
  while [ -n "$(running_in "$group")" ] && (($(now) - sent < 3000000000)); do sleep 0.01; done
  ms=$((($(now) - sent) / 1000000))
  ((ms < 3000)) || bad "$name: the run and its step's group ended $ms ms after the signal"
  if [ -n "$(running_in "$group")" ]; then
    bad "$name: left running: $(running_in "$group" | tr '\n' ' ')"
    kill -KILL -- -"$group"
  fi
  [ -z "$(ls -A tmp)" ] || bad "$name: left in TMPDIR: $(ls -A tmp)"
  rm -rf tmp/*
}

# A source that never ends: cpp and its cc1 wait on a FIFO whose writer
# says nothing.
mkfifo silent.c
sleep 600 > silent.c &
writer=$!
interrupt ccpp_int INT cpp "$ccpp" silent.c silent.i
interrupt ccpp_term TERM cpp "$ccpp" silent.c silent.i
[ ! -e silent.i ] || bad "ccpp: an output was written"
interrupt ccrun_driver_hup HUP qcc513s "$ccrun" silent.c
signal_job TERM "$writer"
wait "$writer" 2> /dev/null
writer=

# A long compile, and a program that runs until its limit.
"$gen" big.c 8000 || { echo "the generator failed"; exit 1; }
interrupt ccrun_ccores_int INT ccores "$ccrun" -c -o big.obj big.c
[ ! -e big.obj ] || bad "ccrun_ccores_int: an object was written"
interrupt ccrun_simrun_int INT simrun "$ccrun" -limit 4000000000 "$e2e/rt_loop.c"
interrupt ccrun_simrun_term TERM simrun "$ccrun" -limit 4000000000 "$e2e/rt_loop.c"
exit "$fail"
