#!/usr/bin/env bash
# How a dbgrun run ends when it cannot go on: an interrupt (SIGTERM or
# SIGINT) during a GO of a program that never stops, from a -c line or in
# the middle of a procedure file, ends the whole run within a second with
# exit 3 and runs no later line; a standard output that is closed, full or
# gone loses no output unsaid (exit 3).
#
#   run_ends.sh BIN_DIR SPIN_ASM
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../../tests/jobs.sh" || exit 1
bin=$1 spin=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_run_ends.XXXXXX")
on_exit 'rm -rf "$work"'
cd "$work" || exit 1
cp "$spin" spin.asm
"$bin/qasm513s" -cpu KQ51673 spin.asm > /dev/null && "$bin/qlnk513s" -cpu KQ51673 -o spin.abs spin.obj > /dev/null ||
  { echo "cannot build spin.abs"; exit 1; }
printf 'GO\nSHOW REGISTER A\n' > spin.prc
# The work set-up files of the runs, none of which may be left at the end.
mkdir tmp
export TMP=$work/tmp

fail=0
now() { date +%s%N; }
# interrupted NAME SIGNAL ARGS...: dbgrun with ARGS, sent SIGNAL once its
# GO runs; its end, its message and no line after the GO.
interrupted() {
  local name=$1 sig=$2
  shift 2
  "$bin/dbgrun" "$@" > "$name.out" 2> "$name.err" &
  local pid=$! sent ended code tries=0
  # The GO runs once the load has answered (its warning is the load's last
  # line); a loaded machine may take longer than a fixed wait to get there.
  until grep -q W1202S "$name.out" 2> /dev/null || ((++tries > 600)); do sleep 0.1; done
  sleep 0.5
  sent=$(now)
  signal_job $sig "$pid"
  wait "$pid"
  code=$?
  ended=$(now)
  [ "$code" = 3 ] || { echo "$name: exit $code, not 3"; fail=1; }
  # Within a second; twice that is allowed for a machine busy with other tests.
  (((ended - sent) / 1000000 < 2000)) || { echo "$name: ended $(((ended - sent) / 1000000)) ms after SIG$sig"; fail=1; }
  grep -q 'by command abort request' "$name.out" || { echo "$name: the GO did not stop:"; cat "$name.out"; fail=1; }
  ! grep -q '  A = ' "$name.out" || { echo "$name: a line after the GO ran:"; cat "$name.out"; fail=1; }
  grep -qx "dbgrun: the run was interrupted (SIG$sig)" "$name.err" || { echo "$name: no message:"; cat "$name.err"; fail=1; }
}
interrupted lines_term TERM Wv513f3 -c "LOAD spin.abs" -c GO -c "SHOW REGISTER A"
interrupted lines_int INT Wv513f3 -c "LOAD spin.abs" -c GO -c "SHOW REGISTER A"
interrupted file_term TERM Wv513f3 -c "LOAD spin.abs" spin.prc

# A standard output that loses what is printed fails the run.
lost() {
  local name=$1 code=$2
  [ "$code" = 3 ] || { echo "$name: exit $code, not 3"; fail=1; }
  grep -qx 'dbgrun: standard output cannot be written' "$name.err" || { echo "$name: no message"; fail=1; }
}
"$bin/dbgrun" Wv513f3 -c "SHOW REGISTER" >&- 2> closed.err
lost closed $?
if [ -c /dev/full ]; then
  "$bin/dbgrun" Wv513f3 -c "SHOW REGISTER" > /dev/full 2> full.err
  lost full $?
fi
# A pipe whose reader is gone before the run writes (a reader that ends
# on its own may still be there when a loaded machine's run writes): the
# FIFO opened both ways, a write end taken, then the read end closed.
mkfifo gone.fifo
exec 7<> gone.fifo 8> gone.fifo 7<&-
"$bin/dbgrun" Wv513f3 -c "SHOW REGISTER" >&8 2> gone.err
lost gone $?
exec 8>&-
"$bin/dbgrun" Wv513f3 -c "SHOW REGISTER" > kept.out 2> kept.err || { echo "a run to a file failed"; fail=1; }
[ -z "$(ls -A tmp)" ] || { echo "work files left: $(ls tmp)"; fail=1; }
exit $fail
