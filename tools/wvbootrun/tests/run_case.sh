#!/usr/bin/env bash
# Runs one case of the loader module through wvbootrun against the
# stand-in emulator:
#
#   run_case.sh WVBOOTRUN FAKEICE STANDIN_DIR CASE_DIR
#
# The case's `root` is the tool root (LUMTRA) with its series lists and
# images; `setup` is the debug set-up file, where @COMM@ stands for the
# link's "Communication" value; `args` holds wvbootrun's further options
# (@SETUP@ the set-up file's path). A case's `setup.sh` (bash) runs first
# in the work folder (file times, say). With a `flash` file fakeice plays
# --model flash over the link of `links` (pty without one). wvbootrun's
# output must equal `expect`, the stand-in's log `log.expect` where
# given (the work folder written @WORK@ in the output), the exit code 0.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../../tests/jobs.sh" || exit 1
export MONTEST_TESTS=$here/../../montest/tests
run=$(realpath "$1") fakeice=$(realpath "$2") standins=$(realpath "$3") case=$(realpath "$4")
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_wvboot_XXXXXX")
pid=
cleanup() {
  end_job "$pid"
  if [ -n "${WVBOOT_KEEP:-}" ]; then echo "kept $work"; else rm -rf "$work"; fi
}
on_exit cleanup
cp -r "$case"/. "$work/"
cd "$work" || exit 1
mkdir -p bus config root
# The runtime folder too: Qt takes one of its own in the temporary folder
# unless it is the user's alone.
chmod 700 config
[ -f setup.sh ] && { bash setup.sh || { echo "setup.sh failed"; exit 1; }; }
export M513_USB_SIM=$work/bus XDG_CONFIG_HOME=$work/config LUMTRA=$work/root M513_WVBOOT_WAITS=0
# A case with --qt runs a QApplication without a display.
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/config
extra=()
# shellcheck disable=SC2207
[ -f fakeice ] && extra=($(cat fakeice))
link=pty
[ -f links ] && link=$(cat links)
comm="RS /dev/null 9600"
if [ -f flash ]; then
  case $link in
    usb) "$fakeice" usb "$work/bus/dev1" --model flash --flash flash "${extra[@]}" --log log --idle 10000 > addr 2> err & ;;
    *) "$fakeice" "$link" --model flash --flash flash "${extra[@]}" --log log --idle 10000 > addr 2> err & ;;
  esac
  pid=$!
  for _ in $(seq 1200); do [ -s addr ] && break; sleep 0.05; done
  addr=$(head -1 addr)
  [ -n "$addr" ] || { echo "the stand-in did not start: $(cat err)"; exit 1; }
  case $link in
    pty) comm="RS $addr 9600" ;;
    tcp) comm="LAN $addr" ;;
    usb) comm="USB" ;;
  esac
fi
[ -f setup ] && sed -i "s|@COMM@|$comm|" setup
# shellcheck disable=SC2046
"$run" --common "$standins/standin_common.so" --manager "$standins/standin_manager.so" \
  $(sed "s|@SETUP@|$work/setup|g; s|@STANDINS@|$standins|g" args) > output 2> errors
status=$?
# The work folder's name changes from run to run.
sed -i "s|$work|@WORK@|g" output
if [ -n "$pid" ]; then
  wait_job_end "$pid" 300
  end_job "$pid"
  pid=
fi
fail=0
diff -u expect output || { echo "(the output differs; errors: $(cat errors))"; fail=1; }
[ "$status" = 0 ] || { echo "(exit code $status)"; fail=1; }
if [ -f log.expect ] && ! diff -u log.expect log; then echo "(the stand-in's log differs)"; fail=1; fi
exit $fail
