#!/usr/bin/env bash
# Runs one case of montest against the stand-in emulator:
#
#   run_case.sh MONTEST FAKEICE CASE_DIR
#
# The case's file `links` names the links to run it over (pty, tcp, usb;
# pty alone without one); for each, fakeice plays `--model flash` with
# the case's `flash` state (and the options of `fakeice`, when given),
# and montest runs with the words of `args`, where @LINK@ stands for the
# link's options. A case's `setup` (bash) makes its larger fixtures in
# the work folder first. montest's output must equal `expect` (or
# `expect.LINK`), the stand-in's log `log.expect` (or `log.expect.LINK`)
# where given, a command file's log `cmdlog.expect` with its times as
# hh:mm:ss.mmm, and the exit code `status.expect` (0 without one).
set -u
montest=$(realpath "$1") fakeice=$(realpath "$2") case=$(realpath "$3")
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../../tests/jobs.sh" || exit 1
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_montest_XXXXXX")
pid=
cleanup() {
  end_job "$pid"
  if [ -n "${MONTEST_KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
on_exit cleanup
cp -r "$case"/. "$work/"
cd "$work" || exit 1
export MONTEST_TESTS=$here
[ -f setup ] && { bash setup || { echo "setup failed"; exit 1; }; }
export M513_USB_SIM=$work/bus
mkdir -p bus
links=pty
[ -f links ] && links=$(cat links)
idle=10000
[ -f idle ] && idle=$(cat idle)
fail=0
for link in $links; do
  extra=()
  [ -f flash ] && extra+=(--flash flash)
  # shellcheck disable=SC2207
  [ -f fakeice ] && extra+=($(cat fakeice))
  # Emptied here, not by the background job's redirection, so the wait
  # below never reads the previous link's address.
  rm -f addr
  case $link in
    usb) "$fakeice" usb "$work/bus/dev1" --model flash "${extra[@]}" --log "log.$link" --idle "$idle" > addr 2> err & ;;
    *) "$fakeice" "$link" --model flash "${extra[@]}" --log "log.$link" --idle "$idle" > addr 2> err & ;;
  esac
  pid=$!
  for _ in $(seq 1200); do [ -s addr ] && break; sleep 0.05; done
  addr=$(head -1 addr)
  [ -n "$addr" ] || { echo "the stand-in did not start: $(cat err)"; exit 1; }
  case $link in
    pty) opts="--rs $addr 9600" ;;
    tcp) opts="--lan $addr" ;;
    usb) opts="--usb" ;;
  esac
  # shellcheck disable=SC2046
  "$montest" $(sed "s|@LINK@|$opts|g" args) > "output.$link" 2> "errors.$link"
  status=$?
  # It ends when the host has closed the link (or after its idle time).
  wait_job_end "$pid" 300
  end_job "$pid"
  pid=
  want=expect; [ -f "expect.$link" ] && want=expect.$link
  if ! diff -u "$want" "output.$link"; then echo "($link: the output differs; errors: $(cat "errors.$link"))"; fail=1; fi
  want=0; [ -f status.expect ] && want=$(cat status.expect)
  [ "$status" = "$want" ] || { echo "($link: exit code $status, expected $want)"; fail=1; }
  want=log.expect; [ -f "log.expect.$link" ] && want=log.expect.$link
  if [ -f "$want" ] && ! diff -u "$want" "log.$link"; then echo "($link: the stand-in's log differs)"; fail=1; fi
  if [ -f cmdlog.expect ]; then
    sed -E 's/[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}/hh:mm:ss.mmm/' cmd.log > cmd.log.masked
    diff -u cmdlog.expect cmd.log.masked || { echo "($link: the command log differs)"; fail=1; }
  fi
done
exit $fail
