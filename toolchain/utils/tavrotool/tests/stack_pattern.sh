#!/usr/bin/env bash
# A program compiled with its stack-usage listing and run on the simulator
# with its stack painted: the bytes it touched never pass what tavrotool
# reports for work() plus main's own frame and the start-up call of main
# (two bytes in the small model).
#   stack_pattern.sh BIN_DIR PROG.c
set -eu
bin=$1
src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/stack_pattern.XXXXXXXXXX")
trap 'rm -rf "$work"' EXIT
cp "$src" "$work/prog.c"
cd "$work"
export TMP="$work"
"$bin/qcc513s" -cpu KQ51254 -INF STACK prog.c
report=$("$bin/tavrotool" -func _work -cpu KQ51254 -model small prog.stk)
[[ $report =~ ^_work\ used\ ([0-9]+)\ bytes\ stack\.$ ]] || { echo "tavrotool said: $report"; exit 1; }
reported=${BASH_REMATCH[1]}
main_own=$(awk '$2 == "E" && $3 == "_main" { print $1 }' prog.stk)
[ -n "$main_own" ] || { echo "no _main in prog.stk"; exit 1; }
read -r touched _ < <("$bin/ccrun" prog.c)
limit=$((reported + main_own + 2))
echo "touched $touched bytes; _work reported $reported, _main's own $main_own: at most $limit"
[ "$touched" -gt 0 ] && [ "$touched" -le "$limit" ]
