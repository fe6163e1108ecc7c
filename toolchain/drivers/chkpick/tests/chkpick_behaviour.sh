#!/usr/bin/env bash
# chkpick end to end: the options before the output file are passed
# over, the program's standard output lands in the file, its arguments
# and exit code pass through; without a program nothing happens.
#   chkpick_behaviour.sh CHKPICK
set -u
chkpick=$1
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/chkpick_behaviour.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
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

# An output file that cannot be made: the program's output goes nowhere,
# never into a file the program opens itself.
ends no_file 0 "$chkpick" "$work/none/out.txt" sh -c 'exec 3> opened.txt; echo hello'
[ ! -s opened.txt ] || bad "no_file: the output landed in the program's own file"
ls "$work" | grep -q '^out.txt\.' && bad "no_file: a work file was left"
exit "$fail"
