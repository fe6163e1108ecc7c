#!/usr/bin/env bash
# `make check`: every test of the build, then how many were skipped and
# for want of which package, from what each skipped test said, and what a
# build without Qt left out.
#
#   check.sh BUILD_DIR JOBS [CTEST_OPTION...]
#
# The ctest options choose a share of the tests (CI's sanitizer tree runs
# those of its label, -L sanitize).
set -u
build=$1 jobs=$2
shift 2
log=$build/check.log
# The tests keep their settings (the registry store, the programs' own
# files, Qt's) in a folder of the build's own, so that a run neither reads
# the user's settings nor leaves its own among them.
export XDG_CONFIG_HOME
XDG_CONFIG_HOME=$(cd "$build" && pwd)/test-config
rm -rf "$XDG_CONFIG_HOME"
mkdir -p "$XDG_CONFIG_HOME"
ctest --test-dir "$build" --output-on-failure -j"$jobs" "$@" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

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
# What a skipped test printed, from ctest's log of the run.
said() {
  awk -v name="$1" '
    $0 ~ /^[0-9]+\/[0-9]+ Test: / { sub(/^[0-9]+\/[0-9]+ Test: /, ""); inside = ($0 == name); next }
    inside && /^<end of output>$/ { exit }
    inside { print }
  ' "$build/Testing/Temporary/LastTest.log"
}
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
