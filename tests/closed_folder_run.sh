#!/usr/bin/env bash
# A test of what permissions forbid still runs, and passes, when the test
# program lies below a folder closed to other users (a root who builds in
# root's own home): the program is copied into such a folder and its test
# run there.
#   closed_folder_run.sh TEST_PROGRAM GTEST_FILTER
set -u
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 0700 "$work/closed"
cp "$1" "$work/closed/"
out=$("$work/closed/$(basename "$1")" --gtest_filter="$2" --gtest_color=no 2>&1)
code=$?
if [ "$code" != 0 ] || ! grep -q '^\[  PASSED  \] 1 test\.$' <<< "$out" || grep -q 'SKIPPED' <<< "$out"; then
  echo "$out"
  echo "FAIL: $2 from a closed folder gave $code"
  exit 1
fi
echo "passed"
