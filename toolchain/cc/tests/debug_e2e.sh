#!/bin/bash
# Every run-time program compiled with -g: ccrun compiles it with -g and
# assembles it with qasm513s -g, links and runs it, and it must end and
# print as without -g (run_e2e.sh, on the first chip its header names);
# the assembly source must then assemble with -g without a message. Then
# the fixture debug_e2e/lines.c: its object's language and file list and
# its debug records from the debug start record on must equal
# debug_e2e/lines.dump (the symbols with their storage, each C line with
# its code offset, each function's blocks ending at its epilogue).
#   debug_e2e.sh CCRUN QASM OMFDUMP RUN_E2E E2E_DIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
ccrun=$(realpath "$1") qasm=$(realpath "$2") omfdump=$(realpath "$3") run_e2e=$4 e2e=$5
work=$(mktemp -d "${TMPDIR:-/tmp}/debug_e2e.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
n=0
# A header comment's value: /* KEY: VALUE */ among the first five lines.
header() { head -5 "$2" | sed -nE "s|.*/\\* *$1: *([^*]*[^ *]) *\\*/.*|\\1|p" | head -1; }
for src in "$e2e"/*.c; do
  name=$(basename "$src" .c)
  chips=$(header chips "$src")
  chip=${chips%% *}
  [ -n "$chip" ] || chip=KQ51254
  model=$(header model "$src")
  [ -n "$model" ] || model=S
  extra=()
  limit=$(header limit "$src")
  [ -n "$limit" ] && extra+=(-limit "$limit")
  for option in $(header ccores "$src"); do extra+=(-X "$option"); done
  kept=$work/$name
  bash "$run_e2e" "$ccrun" "$src" "$chip" "$model" "${extra[@]}" -X -g -keep "$kept" > "$work/run.out" 2>&1 ||
    { echo "$name: differs with -g"; head -20 "$work/run.out"; fail=1; }
  if ! (cd "$kept" && "$qasm" -cpu "$chip" -g "$name.asm" -o again.obj > asm.out 2>&1) || [ -s "$kept/asm.out" ]; then
    echo "$name: qasm513s -g on its assembly source:"
    head -10 "$kept/asm.out"
    fail=1
  fi
  rm -rf "$kept"
  n=$((n + 1))
done
[ $n -gt 0 ] || { echo "no program in $e2e"; exit 1; }
# Compiled under its bare name, and the records shown without their
# places in the file, which the names before them move.
cp "$here/debug_e2e/lines.c" "$work/lines.c"
(cd "$work" && "$ccrun" -c -X -g -o lines.obj lines.c > lines.out 2>&1) ||
  { echo "lines.c: ccrun -c failed"; cat "$work/lines.out"; exit 1; }
"$omfdump" "$work/lines.obj" > "$work/lines.full"
{
  grep -E '^  (language text|file count|file [0-9]+):' "$work/lines.full"
  sed -n '/debug start record/,$p' "$work/lines.full" | sed 's/^0x[0-9A-F]* //'
} > "$work/lines.dump"
if ! cmp -s "$here/debug_e2e/lines.dump" "$work/lines.dump"; then
  echo "lines.c: its debug records differ from lines.dump"
  diff -u "$here/debug_e2e/lines.dump" "$work/lines.dump" | head -40
  fail=1
fi
echo "$n programs with -g"
exit $fail
