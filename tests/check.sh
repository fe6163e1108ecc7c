#!/usr/bin/env bash
# `make check`: every test of the build, then how many were skipped and
# for want of which package, from what each skipped test said, and what a
# build without Qt left out.
#
#   check.sh [--as-user] BUILD_DIR JOBS [CTEST_OPTION...]
#
# The ctest options choose a share of the tests (CI's sanitizer tree runs
# those of its label, -L sanitize). M513_TEST_TIMEOUT (300) is the time-out
# in seconds of a test that sets none of its own.
#
# A run has a temporary folder of its own (TMPDIR), removed at its end.
# The names made straight in it are kept in BUILD_DIR/temp-names.txt, and
# a name the run before made there too fails the run: it is a fixed name,
# on which two users, or two runs at once, clash.
#
# --as-user runs the tests as an ordinary user does, beside any other run
# of the tree: its own copy of the tree's test lists (ctest's logs go
# there), its own home and settings, and a temporary folder deeper than
# most. As root it runs them as the unused user and group 65534 without
# supplementary groups; where that user cannot reach or write the build
# tree it runs them as root without the capabilities by which root passes
# over permissions (CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER),
# which tests/unprivileged.h tells apart from an ordinary user, and says
# so.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/jobs.sh" || exit 1
as_user=0
if [ "${1-}" = --as-user ]; then
  as_user=1
  shift
fi
build=$1 jobs=$2
shift 2
build=$(cd "$build" && pwd)
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
own=$(mktemp -d "$scratch/m513-check.XXXXXX")
watcher=""
cleanup() {
  signal_job TERM "$watcher"
  rm -rf "$own"
}
on_exit cleanup
run_tmp=$own/tmp
run=(env)
test_dir=$build
if [ "$as_user" = 1 ]; then
  # The names the run makes in it are its own; the folder itself lies
  # deeper, as a user's may.
  run_tmp=$own/a-temporary-folder-of-the-run-s-own
  test_dir=$own/tests
  home=$own/home
  mkdir -p "$home/config" "$run_tmp"
  # The runtime folder is the home, which must be the user's alone, or Qt
  # takes one of its own in the temporary folder.
  chmod 700 "$home"
  # ctest reads the lists from the folders of its test folder.
  (cd "$build" && find . \( -name CTestTestfile.cmake -o -name CTestCustom.cmake -o -name DartConfiguration.tcl \) \
    -print) | while IFS= read -r f; do
    mkdir -p "$test_dir/${f%/*}" && cp "$build/$f" "$test_dir/$f"
  done
  user=()
  if [ "$(id -u)" = 0 ]; then
    user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown -R 65534:65534 "$own"
    if ! "${user[@]}" sh -c 'f=$(mktemp "$1/tests/.probe.XXXXXX") && rm -f "$f"' sh "$build" 2> /dev/null; then
      echo "make check: user 65534 cannot reach or write $build: the tests run as root without" \
        "the capabilities that pass over permissions"
      chown -R 0:0 "$own"
      user=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner)
    fi
  fi
  run=(${user[@]+"${user[@]}"} env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home")
else
  # Open to every user as /tmp is: tests run programs as another user on
  # the files they make there.
  chmod 755 "$own"
  mkdir -m 1777 "$run_tmp"
  # The runtime folder is the run's own, the user's alone as Qt wants it:
  # no test talks to the user's own programs through theirs.
  mkdir -m 700 "$own/run"
  run=(env XDG_RUNTIME_DIR="$own/run")
fi
log=$test_dir/check.log
if [ "$as_user" = 0 ]; then
  # The tests keep their settings (the registry store, the programs' own
  # files, Qt's) in a folder of the build's own, so that a run neither
  # reads the user's settings nor leaves its own among them.
  export XDG_CONFIG_HOME
  XDG_CONFIG_HOME=$build/test-config
  rm -rf "$XDG_CONFIG_HOME"
  mkdir -p "$XDG_CONFIG_HOME"
fi

# The names made in the temporary folder, by the build's own watcher.
names=$own/names
if [ -x "$build/tests/temp_names" ]; then
  "$build/tests/temp_names" "$names" "$run_tmp" &
  watcher=$!
  for _ in $(seq 100); do
    [ -e "$names" ] || ! running_job "$watcher" || sleep 0.05
  done
  [ -e "$names" ] || watcher=""
fi

# A test without a time-out of its own gets this one (four times the
# longest test's time): a test that hangs, or leaves a process behind that
# holds its output open (ctest waits for that too), is then ended by its
# name instead of holding up the whole run. It runs once more: a test that
# then passes is named at the end, as one that hung once, and the run goes
# on; a second time-out fails it.
timeout=${M513_TEST_TIMEOUT:-300}
"${run[@]}" TMPDIR="$run_tmp" ctest --test-dir "$test_dir" --output-on-failure --timeout "$timeout" \
  --repeat after-timeout:2 -j"$jobs" "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

if [ -n "$watcher" ]; then
  signal_job TERM "$watcher"
  # Its end is waited for only so long: a watcher that missed its signal
  # must not hold up the run.
  wait_job_end "$watcher" 200 || {
    echo "make check: the temporary folder's watcher did not end at its signal: its names may be cut short"
    signal_job KILL "$watcher"
  }
  wait "$watcher" 2> /dev/null
  watcher=""
  record=$build/temp-names.txt
  grep -q '^#overflow$' "$names" &&
    echo "make check: the temporary folder's names came too fast to be taken: some are not compared"
  grep -v '^#overflow$' "$names" | LC_ALL=C sort -u > "$names.sorted"
  if [ -f "$record" ]; then
    both=$(bash "$(dirname "$0")/fixed_names.sh" "$record" "$names.sorted")
    if [ -n "$both" ]; then
      echo "make check: the last run made these names in its temporary folder too: fixed names, on which"
      echo "make check: two users or two runs at once clash (a test makes its folder by mkdtemp, tests/scratch.h):"
      while IFS= read -r name; do echo "make check:   $name"; done <<< "$both"
      status=1
    fi
  fi
  cp "$names.sorted" "$record"
fi

# What a test printed, from ctest's log of the run.
said() {
  awk -v name="$1" '
    $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); inside = ($0 == name); next }
    inside && /^<end of output>$/ { exit }
    inside { print }
  ' "$test_dir/Testing/Temporary/LastTest.log"
}
# The last lines of what the first failed tests printed, again at the end,
# where a reader of only the run's last lines (a CI summary) sees why.
failures() {
  local name shown=0
  sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (\(.*\))$/\1 \2/p' "$log" | while read -r name how; do
    [ "$how" != Skipped ] || continue
    shown=$((shown + 1))
    [ "$shown" -le 3 ] || { echo "make check: (more failed: $log has them all)"; break; }
    echo "make check: $name ($how) ended with:"
    said "$name" | grep -av '^[[:space:]]*$' | tail -n 8 | cut -c1-300 | sed 's/^/make check: | /'
  done
}
[ "$status" = 0 ] || failures
# The tests that timed out and then passed: a hang to look into.
sed -n 's/^.*Test *#[0-9]*: \([^ ]*\) \.*\*\*\*Timeout.*$/\1/p' "$log" | LC_ALL=C sort -u | while read -r name; do
  grep -qE "^[[:space:]]*[0-9]+ - $name \(" "$log" && continue
  echo "make check: $name timed out and passed when run again: it hung once (its output is in $log)"
done

# The skipped tests: ctest lists them after the run as "N - NAME (Skipped)".
skipped=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$log")
total=$(sed -n 's/.* tests failed out of \([0-9]*\)$/\1/p' "$log" | tail -1)
left_out() {
  [ ! -f "$build/left_out.txt" ] || sed 's/^/make check: /' "$build/left_out.txt"
}
if [ -z "$skipped" ]; then
  echo "make check: ${total:-the} tests, none skipped"
  left_out
  exit "$status"
fi
# The package a skip names, by the words of its message.
want() {
  case $1 in
    *gcc-12-source*) echo "gcc-12-source" ;;
    *csmith*) echo "csmith and libcsmith-dev" ;;
    *srec_cat* | *srec_info* | *srec_cmp*) echo "srecord" ;;
    *Vim* | *vim*) echo "vim" ;;
    *Xvfb*) echo "xvfb" ;;
    *creduce*) echo "creduce" ;;
    */dev/full*) echo "a /dev/full device" ;;
    *) echo "" ;;
  esac
}
reasons=$(while IFS= read -r name; do
  [ -n "$name" ] || continue
  what=$(want "$(said "$name")")
  echo "${what:-another reason ($name)}"
done <<< "$skipped")
echo "make check: ${total:-the} tests, $(echo "$skipped" | wc -l) skipped:"
echo "$reasons" | sort | uniq -c | sort -rn | while read -r n reason; do
  case $reason in
    "another reason"*) echo "  $n for $reason" ;;
    *) echo "  $n for want of $reason" ;;
  esac
done
left_out
exit "$status"
