#!/usr/bin/env bash
# A fuzz target of the ordinary build run once on each of its seeds, as the
# fuzzer starts: the run fails when the target dies, aborts or ends with a
# crash handler's exit on any of them, or when it has no seed.
#   seed_run.sh TARGET BINARY BUILD SEEDS
set -u
target=$1 binary=$2 build=$3 seeds=$4
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/seeds.sh" "$target" "$seeds" "$build" || { echo "seed_run: the seeds of $target cannot be made (exit $?)"; exit 1; }
count=$(find "$seeds" -type f | wc -l)
((count > 0)) || { echo "seed_run: $target has no seed"; exit 1; }
export LUMTRA=$build/
if [ "$target" = qasm_fuzz ]; then
  # One process an input, each on one of the fuzzer's three paths in turn
  # (run.sh): a run may end with any of the assembler's exit codes, never
  # by a signal.
  paths=("" "-l -lcros ON -g" "-P")
  fail=0 i=0
  for f in "$seeds"/*; do
    args=${paths[$((i++ % 3))]}
    # shellcheck disable=SC2086
    "$binary" $args "$f" > /dev/null 2>&1
    status=$?
    ((status < 4)) || { echo "seed_run: qasm_fuzz $args $(basename "$f"): exit $status"; fail=1; }
  done
  echo "seed_run: qasm_fuzz ran its $count seeds"
  exit $fail
fi
out=$("$binary" "$seeds" 2>&1)
status=$?
if [ "$status" != 0 ] || ! grep -q "^$count inputs and the empty one ran$" <<< "$out"; then
  printf '%s\n' "$out" | tail -20
  echo "seed_run: $target ended with $status on its $count seeds"
  exit 1
fi
echo "seed_run: $target ran its $count seeds and the empty input"
