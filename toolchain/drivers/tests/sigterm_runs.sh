#!/usr/bin/env bash
# SIGTERM to each driver while its phase program runs (a stand-in that
# would run for half a minute): the driver and the programs it started end
# within a second, no work file or folder stays, and the driver ends with
# its code for an interrupted run.
#   sigterm_runs.sh BIN
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../../tests/jobs.sh" || exit 1
bin=$1
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/sigterm_runs.XXXXXX") || exit 1
on_exit 'rm -rf "$work"'
cd "$work" || exit 1
mkdir tmp stubs
export TMP=$work/tmp PIDS=$work/pids
unset LUMLANG LUMTRA tmp TMPDIR
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}
printf 'int f(void) { return 1; }\n' > a.c
# Every stand-in notes its pid and that of the program it starts, which
# would run long after a driver that left them.
for t in ppcores chkcpp anapp; do
  cat > "stubs/$t" << 'STUB'
#!/bin/sh
sleep 30 &
echo "$$ $!" >> "$PIDS"
wait
STUB
  chmod +x "stubs/$t"
done

# A process runs: it is there and is no zombie (one whose parent ended
# stays until its new parent reaps it).
running() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2> /dev/null) || return 1
  [ -n "$state" ] && [ "$state" != Z ]
}

# stopped NAME EXIT SAYS COMMAND...: the command started, SIGTERM once its
# stand-in runs, then the checks.
stopped() {
  local name=$1 want=$2 says=$3
  shift 3
  : > "$PIDS"
  "$@" > out.txt 2>&1 &
  local pid=$!
  for _ in $(seq 100); do [ -s "$PIDS" ] && break; sleep 0.05; done
  [ -s "$PIDS" ] || { bad "$name: the stand-in never ran: $(cat out.txt)"; signal_job KILL "$pid"; return; }
  local start
  start=$(date +%s%N)
  signal_job TERM "$pid"
  wait "$pid"
  local got=$?
  local took=$(( ($(date +%s%N) - start) / 1000000 ))
  [ "$got" = "$want" ] || bad "$name: exit status $got, expected $want: $(cat out.txt)"
  (( took < 1000 )) || bad "$name: ended $took ms after the signal"
  [ -z "$says" ] || grep -qxF -- "$says" out.txt || bad "$name: no line '$says' in: $(cat out.txt)"
  sleep 0.2
  local child
  for child in $(cat "$PIDS"); do
    if running "$child"; then
      bad "$name: $child still runs"
      kill -KILL "$child"
    fi
  done
  [ -z "$(ls -A tmp)" ] || bad "$name: left in TMP: $(ls -R tmp)"
  rm -rf tmp/*
  printf '%-8s ended with %s, %s ms after SIGTERM\n' "$name" "$got" "$took"
}

stopped qcc513s 3 "" "$bin/qcc513s" -cpu KQ51254 -Y "P,$work/stubs" a.c
stopped chkdrv 3 "*** F9016D: Compilation is abnormally ended due to SIGTERM" \
  "$bin/chkdrv" --cc qcc513 --Y "p,$work/stubs" a.c
grep -q 'E4011D' out.txt && bad "chkdrv: a tool is blamed: $(cat out.txt)"
stopped anadrv 15 "anadrv: error: ended due to SIGTERM" "$bin/anadrv" "-Yp,$work/stubs" -c a.c
exit "$fail"
