#!/usr/bin/env bash
# Every host that loads a target module refuses a damaged module file with
# exit code 2 and the reason, where the loader would die (SIGBUS) on a
# segment cut short: simrun, simdiff and the two benchmarks, each on a cut
# copy of a module and on a file that is no ELF file.
#
#   damaged_module_test.sh MODULE SIMRUN SIMDIFF SIM_MIX_BENCH RUN_LOOP_BENCH
set -u
module=$1 simrun=$2 simdiff=$3 sim_mix=$4 run_loop=$5
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

head -c 65536 "$module" >"$work/cut.so"
echo "not a module" >"$work/text.so"

# expect WHY HOST ARG...: the host exits 2 and names the file and why.
expect() {
  local why=$1
  shift
  "$@" >"$work/out" 2>&1
  local code=$?
  if [ "$code" != 2 ] || ! grep -q "$why" "$work/out"; then
    echo "FAIL: $* exited $code, not 2 with \"$why\":"
    cat "$work/out"
    failed=1
  fi
}

for damaged in "cut.so:cut short" "text.so:not an ELF file"; do
  file=$work/${damaged%%:*}
  why="$file: ${damaged#*:}"
  expect "$why" "$simrun" "$file" -c info
  expect "$why" "$simdiff" --single 0 Wv513f3 "$file"
  expect "$why" "$simdiff" --single 0 "$file" Wv513f3
  expect "$why" "$sim_mix" go "$file" 1000
  expect "$why" "$run_loop" 1000 "$file"
done
exit $failed
