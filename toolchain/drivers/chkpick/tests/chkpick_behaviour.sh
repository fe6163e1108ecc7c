#!/usr/bin/env bash
# chkpick end to end: the options before the output file are passed
# over, the program's standard output lands in the file, its arguments
# and exit code pass through; without a program nothing happens.
#   chkpick_behaviour.sh CHKPICK
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../../../tests/jobs.sh" || exit 1
chkpick=$1
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/chkpick_behaviour.XXXXXX") || exit 1
on_exit 'rm -rf "$work"'
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}
ends() {
  local name=$1 status=$2
  shift 2
  "$@" > "$work/said" 2> "$work/err"
  local got=$?
  [ "$got" = "$status" ] || bad "$name: exit status $got, expected $status: $(head -c 300 "$work/err")"
}
cd "$work" || exit 1
cat > prog.sh << 'PROG'
#!/bin/sh
for a in "$@"; do printf '[%s]\n' "$a"; done
echo "to errors" >&2
exit 4
PROG
chmod +x prog.sh

ends alone 0 "$chkpick" out.txt
[ ! -e out.txt ] || bad "alone: out.txt was made"
ends options_only 0 "$chkpick" -x -y out.txt
[ ! -e out.txt ] || bad "options_only: out.txt was made"

ends picked 4 "$chkpick" -x -z out.txt ./prog.sh -y "a b" ""
[ "$(cat out.txt)" = "$(printf '[-y]\n[a b]\n[]')" ] || bad "picked: out.txt holds $(cat out.txt)"
grep -qx 'to errors' err || bad "picked: the program's standard error did not stay with chkpick's"
[ ! -s said ] || bad "picked: the program's output reached chkpick's standard output"

# The file is made anew.
printf 'old old old old old\n' > out.txt
ends anew 0 "$chkpick" out.txt sh -c 'echo new'
[ "$(cat out.txt)" = new ] || bad "anew: out.txt holds $(cat out.txt)"
ends signalled 143 "$chkpick" out.txt sh -c 'kill -TERM $$'

# A program that cannot be started: 2, said, and an empty file.
ends no_program 2 "$chkpick" out.txt "$work/none"
grep -q "chkpick: cannot run $work/none" err || bad "no_program: not said: $(cat err)"
[ -f out.txt ] && [ ! -s out.txt ] || bad "no_program: out.txt is not there and empty"
ends path_program 0 "$chkpick" out.txt printf 'on path'
[ "$(cat out.txt)" = "on path" ] || bad "path_program: out.txt holds $(cat out.txt)"

# An output file that cannot be made, or one that would replace the
# program or a file it is given: 2, said, and the program never runs.
ends no_file 2 "$chkpick" "$work/none/out.txt" sh -c 'echo ran > ran.txt'
grep -q "chkpick: cannot make $work/none/out.txt" err || bad "no_file: not said: $(cat err)"
[ ! -e ran.txt ] || bad "no_file: the program ran"
cp prog.sh keep.sh
ends over_program 2 "$chkpick" ./keep.sh ./keep.sh
cmp -s prog.sh keep.sh || bad "over_program: the program was replaced"
printf 'source\n' > src.c
ends over_argument 2 "$chkpick" src.c sh -c 'echo replaced' sh src.c
[ "$(cat src.c)" = source ] || bad "over_argument: the argument was replaced"
# An output that cannot be written whole (past the file-size limit): the
# program that writes it fails, and so does the picker.
ends cut_short 153 bash -c "ulimit -f 1; exec '$chkpick' big.txt sh -c 'head -c 100000 /dev/zero'"
ls "$work" | grep -q '^\(out\|big\).txt\.' && bad "a work file was left"

# A signal to chkpick ends the program it runs (its own group) at once,
# and its work file goes.
"$chkpick" sig.txt sh -c 'echo started; exec sleep 30' & pid=$!
for _ in $(seq 50); do [ -n "$(ls "$work" | grep '^sig.txt\.')" ] && break; sleep 0.1; done
sleep 0.2
signal_job TERM "$pid"
start=$(date +%s%N)
wait "$pid"; got=$?
took=$(( ($(date +%s%N) - start) / 1000000 ))
[ "$got" = 143 ] || bad "signal: exit status $got, expected 143"
(( took < 1000 )) || bad "signal: took $took ms"
pgrep -f 'sleep 30' -u "$(id -u)" -P "$pid" >/dev/null && bad "signal: the program still runs"
[ -z "$(ls "$work" | grep '^sig.txt')" ] || bad "signal: left $(ls "$work" | grep '^sig.txt')"
exit "$fail"
