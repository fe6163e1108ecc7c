#!/usr/bin/env bash
# UxoTee end to end with child scripts: the arguments arrive whole, the
# child's exit code comes back, and the abort event set while the child
# waits reaches it as SIGINT while the launcher lives on. Named events
# are the machine's: the cases use an event of this run's own, told
# through M513_ABORT_EVENT as the IDE tells it, so that two runs at once
# do not stop each other's children; the default name UviTee is tried
# where the run can have a /dev/shm of its own.
#   uxotee_behaviour.sh UXOTEE DRIVER_EVENT
set -u
uxotee=$1 event_tool=$2
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/uxotee_behaviour.XXXXXX") || exit 1
ev=UviTee_test_$$_${RANDOM}
export M513_ABORT_EVENT=$ev
trap 'rm -rf "$work"; "$event_tool" unlink "$ev"' EXIT
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}
# ends NAME STATUS COMMAND...: the launcher's exit status.
ends() {
  local name=$1 status=$2
  shift 2
  timeout 20 "$@" > "$work/out" 2>&1
  local got=$?
  [ "$got" = "$status" ] || bad "$name: exit status $got, expected $status: $(head -c 300 "$work/out")"
}
cd "$work" || exit 1

cat > args.sh << 'CHILD'
#!/bin/sh
for a in "$@"; do printf '[%s]\n' "$a"; done > "$0.out"
CHILD
chmod +x args.sh
"$event_tool" unlink "$ev"
ends arguments 0 "$uxotee" ./args.sh "a b" "" "tab	x" '"q"' "*" ""
[ "$(cat args.sh.out)" = "$(printf '[a b]\n[]\n[tab\tx]\n["q"]\n[*]\n[]')" ] || bad "arguments: $(cat args.sh.out)"

ends status_3 3 "$uxotee" sh -c 'exit 3'
ends status_255 255 "$uxotee" sh -c 'exit 255'
ends killed 143 "$uxotee" sh -c 'kill -TERM $$'
ends no_program 255 "$uxotee"
ends missing_program 255 "$uxotee" "$work/none"
ends missing_on_path 255 "$uxotee" uxotee_no_such_program

# The event, set by the child while it waits: the child gets SIGINT (its
# trap ends it with 7) and the launcher, in the same group, lives on.
cat > waits.sh << 'CHILD'
#!/bin/bash
trap 'echo interrupted; exit 7' INT
"$1" set "$M513_ABORT_EVENT"
i=0
while [ $i -lt 200 ]; do sleep 0.05; i=$((i + 1)); done
echo "never interrupted"
exit 9
CHILD
chmod +x waits.sh
"$event_tool" create "$ev" || bad "cannot create the event"
ends event 7 "$uxotee" ./waits.sh "$event_tool"
grep -q '^interrupted$' out || bad "event: the child's trap did not run: $(cat out)"
# An event that stays set: a child that lives through one SIGINT gets the
# next.
cat > twice.sh << 'CHILD'
#!/bin/bash
n=0
trap 'n=$((n + 1)); [ $n -ge 2 ] && exit 5' INT
"$1" set "$M513_ABORT_EVENT"
i=0
while [ $i -lt 200 ]; do sleep 0.05; i=$((i + 1)); done
exit 9
CHILD
chmod +x twice.sh
"$event_tool" reset "$ev"
ends event_again 5 "$uxotee" ./twice.sh "$event_tool"
# A child SIGINT ends by default: 128 + 2; the event set before it starts.
ends event_default 130 "$uxotee" sleep 10
# The launcher waits without spinning: a child that ignores the SIGINTs
# of the event for a second costs it next to no processor time.
"$event_tool" reset "$ev"
TIMEFORMAT='%3R %3U %3S'
cpu=$({ time "$uxotee" bash -c 'trap "" INT; "$0" set "$M513_ABORT_EVENT"; sleep 1' "$event_tool" > /dev/null 2>&1; } 2>&1)
awk -v t="$cpu" 'BEGIN { split(t, p, " "); exit !(p[1] >= 1 && p[2] + p[3] < 0.3) }' ||
  bad "busy: the run took $cpu s (wall, user, system)"
"$event_tool" reset "$ev"
ends event_reset 0 "$uxotee" sh -c 'sleep 0.3'
# The default name, in a /dev/shm of this run's own: no other run sees it.
if unshare -rm true 2> /dev/null; then
  got=$(M513_ABORT_EVENT="" timeout 20 unshare -rm sh -c '
    mount -t tmpfs tmpfs /dev/shm || exit 99
    "$1" create UviTee && "$1" set UviTee || exit 98
    unset M513_ABORT_EVENT
    "$2" sleep 10' sh "$event_tool" "$uxotee" > "$work/out" 2>&1; echo $?)
  [ "$got" = 130 ] || bad "event_default_name: exit status $got, expected 130: $(head -c 300 "$work/out")"
else
  echo "uxotee_behaviour: no private /dev/shm here; the default event name is not tried"
fi
exit "$fail"
