#!/usr/bin/env bash
# Runs every GoogleTest program of a build as a whole, which ctest never
# does (it starts a program for each case): all its cases in one process,
# in the order they are declared in and in those some seeds shuffle them
# to, started in a folder that is not the one ctest starts it in, as the
# caller and, as root, as the unused user 65534. Root's runs have a
# temporary folder of root's alone (mode 0755), as root's own may be, and
# the user's one of the user's, deeper than most. A case that holds only
# alone or after some other, only from the build's folders, only with a
# temporary folder any user may write, or only as root fails here
# (tests/whole_program_run.sh runs each).
#
#   whole_programs.sh BUILD JOBS [SEED...] [-- CTEST_OPTION...]
#
# The seeds are 0 (the declared order), 1 and 2 unless given; the ctest
# options choose a share of the runs, named WAY.SEED.PROGRAM (WAY: root,
# user, bypassless or self), e.g. -R '\.cc_tests$'. The runs take turns on
# what their programs' cases lock, and the cases that need a fixture of
# the build's (the objects the end-to-end cases write) have it made first,
# by ctest in the build. The runs' times are kept in
# BUILD/whole-programs-costs.txt, so that the next sweep starts the
# longest first.
set -u
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd) || exit 2
jobs=$2
shift 2
seeds=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  seeds+=("$1")
  shift
done
[ "${1-}" != -- ] || shift
[ "${#seeds[@]}" -gt 0 ] || seeds=(0 1 2)
list=$build/gtest_programs.txt
if [ ! -f "$list" ]; then
  echo "whole programs: $list is not there: configure the build again" >&2
  exit 2
fi

scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
own=$(mktemp -d "$scratch/m513-whole.XXXXXX") || exit 2
trap 'rm -rf "$own"' EXIT
chmod 755 "$own"
mkdir -m 755 "$own/runs" "$own/tests"

# How the runs run, and their temporary folders.
ways=()
if [ "$(id -u)" = 0 ]; then
  ways=(root)
  mkdir -m 755 "$own/tmp-root"
  first=$(head -n 1 "$list" | cut -f 1)
  if setpriv --reuid=65534 --regid=65534 --clear-groups sh -c 'test -x "$1" && test -x "$2"' sh "$first" "$own/runs" \
    2> /dev/null; then
    ways+=(user)
  else
    echo "whole programs: user 65534 cannot reach $build: its runs are root's without the capabilities" \
      "that pass over permissions"
    ways+=(bypassless)
  fi
  # The user's lies deeper, as a user's may.
  user_tmp=$own/tmp-user/a-temporary-folder-of-the-run-s-own
  mkdir -p "$user_tmp"
  [ "${ways[1]}" = bypassless ] || chown -R 65534:65534 "$own/tmp-user"
  chmod -R 700 "$own/tmp-user"
else
  ways=(self)
  mkdir -m 755 "$own/tmp-self"
fi
tmp_of() {
  case $1 in
    root) echo "$own/tmp-root" ;;
    user | bypassless) echo "$user_tmp" ;;
    self) echo "$own/tmp-self" ;;
  esac
}

# The test list: a run for each way, seed and program, and for each
# fixture the programs need a set-up that has ctest make it in the build
# through the first case of a program that needs it.
quote() { printf '[==[%s]==]' "$1"; }
testfile=$own/tests/CTestTestfile.cmake
declare -A fixture_setup=()
while IFS=$'\t' read -r program properties; do
  [ -n "$program" ] || continue
  name=$(basename "$program")
  props=(TIMEOUT 900)
  needs=""
  for pair in $properties; do
    case ${pair%%=*} in
      RESOURCE_LOCK) props+=(RESOURCE_LOCK "$(quote "${pair#*=}")") ;;
      FIXTURES_REQUIRED)
        needs=${pair#*=}
        if [ -z "${fixture_setup[$needs]-}" ]; then
          case=$("$program" --gtest_list_tests | awk '/^[^ ]/ { suite = $1 } /^  / { print suite $1; exit }')
          fixture_setup[$needs]=$case
          {
            echo "add_test($(quote "setup.$needs") ctest --test-dir $(quote "$build") -j$jobs --output-on-failure" \
              "-R $(quote "^${case//./\\.}\$"))"
            echo "set_tests_properties($(quote "setup.$needs") PROPERTIES FIXTURES_SETUP $(quote "$needs"))"
          } >> "$testfile"
        fi
        props+=(FIXTURES_REQUIRED "$(quote "$needs")")
        ;;
    esac
  done
  for way in "${ways[@]}"; do
    for seed in "${seeds[@]}"; do
      test="$way.$seed.$name"
      echo "add_test($(quote "$test") bash $(quote "$here/whole_program_run.sh") $way $seed $(quote "$program")" \
        "$(quote "$(tmp_of "$way")") $(quote "$own/runs"))"
      echo "set_tests_properties($(quote "$test") PROPERTIES ${props[*]})"
    done >> "$testfile"
  done
done < "$list"

costs=$build/whole-programs-costs.txt
mkdir -p "$own/tests/Testing/Temporary"
[ ! -f "$costs" ] || cp "$costs" "$own/tests/Testing/Temporary/CTestCostData.txt"
echo "whole programs: $(grep -c . "$list") programs, seeds ${seeds[*]}, as ${ways[*]}"
ctest --test-dir "$own/tests" -j"$jobs" --output-on-failure --repeat after-timeout:2 "$@"
status=$?
[ ! -f "$own/tests/Testing/Temporary/CTestCostData.txt" ] || cp "$own/tests/Testing/Temporary/CTestCostData.txt" "$costs"
exit "$status"
