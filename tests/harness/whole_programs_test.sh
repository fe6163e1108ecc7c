#!/usr/bin/env bash
# tests/whole_programs.sh finds a case that holds only alone and one that
# writes where it starts, and passes a program without either, over a
# build whose only GoogleTest program is the probe.
#   whole_programs_test.sh SOURCE_DIR PROBE_PROGRAM
set -u
source=$1 probe=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The sweep's user must reach the probe: a copy in a folder open to all.
chmod 755 "$work"
mkdir -m 755 "$work/build"
cp "$probe" "$work/build/probe"
chmod 755 "$work/build/probe"
printf '%s\t\n' "$work/build/probe" > "$work/build/gtest_programs.txt"
status=0
sweep() {
  M513_PROBE=$1 TMPDIR=$work bash "$source/tests/whole_programs.sh" "$work/build" 4 > "$work/out" 2>&1
}
if ! sweep ""; then
  cat "$work/out"
  echo "FAIL: a program whose cases all hold whole failed the sweep"
  status=1
fi
if sweep order || ! grep -q 'Probe.ACaseThatHoldsOnlyAlone' "$work/out"; then
  cat "$work/out"
  echo "FAIL: a case that holds only alone passed the sweep, or its name was not told"
  status=1
fi
# Only root that passes over permissions writes in the folder the sweep
# starts its runs in, which no one may write.
mkdir -m 555 "$work/closed"
if touch "$work/closed/probe" 2> /dev/null; then
  if sweep leftover || ! grep -q 'left in the folder it started in: stray' "$work/out"; then
    cat "$work/out"
    echo "FAIL: a case that writes where it starts passed the sweep as root, or the file was not named"
    status=1
  fi
fi
[ "$status" != 0 ] || echo "passed"
exit "$status"
