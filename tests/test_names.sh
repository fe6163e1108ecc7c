#!/usr/bin/env bash
# Every test of the build has a name that stays the same from build to
# build and fits a terminal: `ctest -R NAME` must be able to pick it, so a
# name may not carry a case's bytes, a pointer or a parameter's printed
# value (those stay in the test's parameters).
#
#   test_names.sh BUILD_DIR
set -u
limit=120
names=$(ctest --test-dir "$1" -N | sed -n 's/^ *Test *#[0-9]*: //p')
[ -n "$names" ] || { echo "no tests listed in $1"; exit 1; }
fail=0
while IFS= read -r name; do
  if [[ "$name" == *"GetParam()"* || "$name" == *"-byte object"* || "$name" =~ [[:space:]] ]]; then
    echo "a parameter's printed value in the name: $name"
    fail=1
  elif [ "${#name}" -gt "$limit" ]; then
    echo "longer than $limit characters: $name"
    fail=1
  fi
done <<< "$names"
exit "$fail"
