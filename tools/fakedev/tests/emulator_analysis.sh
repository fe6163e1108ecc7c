#!/usr/bin/env bash
# The emulator target's analysis units byte by byte against a scripted
# stand-in: for each case folder (replies, script), what simrun prints
# and the requests the stand-in logs must be those of its expected.out
# and expected.log. A case with a file "tcp" talks to the stand-in over
# TCP (a link the emulator does not call serial), else over a pty.
#
#   emulator_analysis.sh BIN_DIR TEST_BIN_DIR CASES_DIR
set -u
bin=$1 tests=$2 cases=$3
. "$(dirname "$0")/stand_in.sh" m513_emuanalysis
fail=0
for case in "$cases"/*/; do
  name=$(basename "$case")
  if [ -f "$case/tcp" ]; then link=tcp device="device lan"; else link=pty device="device rs"; fi
  launch addr "$tests/fakeice" $link --idle 120000 --log log --script "$case/replies"
  [ $link = pty ] && addr="$addr 115200"
  timeout 120 "$bin/simrun" Wd513e2 -c "$device $addr; $(grep -v '^#' "$case/script" | paste -sd';'); device close" > out
  stop_stand_in
  grep -v -e '^device ' -e '^bind ' out > out.kept
  diff -u "$case/expected.out" out.kept || { echo "$name: the answers differ"; fail=1; }
  diff -u "$case/expected.log" log || { echo "$name: the requests differ"; fail=1; }
done
exit $fail
