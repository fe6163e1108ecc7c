#!/usr/bin/env bash
# The runner's own cases: each must fail, and the runner must print every
# line of the case's `fails` file. A case's `tool` file names another tool
# than the one given.
#
#   expect_failure.sh RUNNER TOOL CASE_DIR
set -u
runner=$1
tool=$2
case_dir=$3
[ -f "$case_dir/tool" ] && tool=$(cat "$case_dir/tool")
if out=$(bash "$runner" "$tool" "$case_dir" 2>&1); then
  echo "the case passed:"
  echo "$out"
  exit 1
fi
fail=0
while IFS= read -r want; do
  [ -z "$want" ] && continue
  if ! grep -qF -- "$want" <<< "$out"; then
    echo "missing from the runner's output: $want"
    fail=1
  fi
done < "$case_dir/fails"
if [ "$fail" != 0 ]; then
  echo "the runner printed:"
  echo "$out"
fi
exit $fail
