#!/usr/bin/env bash
# Ctrl-C ends a long compile within a fraction of a second in the parser
# and in the code output, not when the phase is over: exit 3, no output
# and no work file, an older output kept.
#   interrupt_phases.sh CCORES CC_BENCH_GEN [FUNCTIONS]
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../../tests/jobs.sh" || exit 1
ccores=$1 gen=$2 functions=${3:-8000}
work=$(mktemp -d "${TMPDIR:-/tmp}/cc_interrupt.XXXXXX") || exit 1
pid=
on_exit 'signal_job KILL "$pid"; rm -rf "$work"'
cd "$work" || exit 1
# A source of some seconds in each phase (8000 functions: about 3 s of
# parser and 8 s of code output in the ordinary build; the sanitizer
# build takes half as many, and ten times as long for each).
"$gen" big.c "$functions" || { echo "the generator failed"; exit 1; }
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}
now() { date +%s%N; }

# interrupt PHASE: starts ccores over an older out.s, sends SIGINT once
# the phase has run a second (the code output's phase begins when the
# output's work file appears), and checks how the run ended.
interrupt() {
  local phase=$1 started ticks sent ended status
  echo old > out.s
  "$ccores" big.c out.s > /dev/null &
  pid=$!
  started=$(now)
  if [ "$phase" = co ]; then
    # The parser of the sanitizer build takes longer: wait up to a minute.
    for ((ticks = 0; ticks < 6000; ++ticks)); do
      compgen -G 'out.s.??????' > /dev/null && break
      running_job "$pid" || break
      sleep 0.01
    done
    compgen -G 'out.s.??????' > /dev/null || { bad "co: the code output never began"; return; }
  fi
  sleep 1
  if [ "$phase" = parser ] && compgen -G 'out.s.??????' > /dev/null; then
    echo "parser: the phase was over within a second; not tested"
    signal_job KILL "$pid"
    wait "$pid" 2> /dev/null
    pid=
    # A killed run cannot remove its work file: left, the next phase would
    # take it for its own code output's and find it left over.
    rm -f out.s.??????
    return
  fi
  sent=$(now)
  signal_job INT "$pid" || { bad "$phase: the compile was over before the signal"; return; }
  wait "$pid"
  status=$?
  ended=$(now)
  pid=
  local ms=$(((ended - sent) / 1000000))
  echo "$phase: interrupted $(((sent - started) / 1000000)) ms after the start, ended $ms ms later, exit $status"
  [ "$status" = 3 ] || bad "$phase: exit $status, not 3"
  ((ms < 1500)) || bad "$phase: the run ended $ms ms after the signal"
  [ "$(cat out.s)" = old ] || bad "$phase: the older output was replaced"
  ! compgen -G 'out.s.*' > /dev/null || bad "$phase: work files left: $(ls out.s.*)"
}

interrupt parser
interrupt co
exit "$fail"
