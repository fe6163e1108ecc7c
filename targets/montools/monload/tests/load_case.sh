#!/usr/bin/env bash
# The program end to end without a display: monload over the settings a
# user saved (LAN to the stand-in emulator, EQ7098, the image) runs Load
# start from a UI script, answers the completion dialog, and must send
# the frames montest's case sends and save the settings.
#
#   load_case.sh MONLOAD FAKEICE FIXTURE_ROOT MONTEST_CASE
set -u
. "$(dirname "$0")/../../../../tests/jobs.sh" || exit 1
monload=$(realpath "$1") fakeice=$(realpath "$2") root=$(realpath "$3") case=$(realpath "$4")
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_monload_XXXXXX")
pid=
cleanup() {
  end_job "$pid"
  rm -rf "$work"
}
on_exit cleanup
cd "$work" || exit 1
export MONTEST_TESTS=$(dirname "$case")/..
bash "$case/setup" || { echo "the case's setup failed"; exit 1; }
"$fakeice" tcp --model flash --flash "$case/flash" --log log --idle 10000 > addr 2> err &
pid=$!
for _ in $(seq 1200); do [ -s addr ] && break; sleep 0.05; done
addr=$(head -1 addr)
[ -n "$addr" ] || { echo "the stand-in did not start: $(cat err)"; exit 1; }
reg=$work/cfg/meridax513/registry/software/kelvora/meridax
mkdir -p "$reg" run
chmod 700 run
key='HKEY_CURRENT_USER\Software\Kelvora\Meridax\monload'
cat > "$reg/monload.reg" << EOF2
REGEDIT4

[$key\\File Name]
"File1"="$work/mon.mhx"

[$key\\Commu Kind]
"Kind"="1"

[$key\\LAN Host Name]
"HostName1"="$addr"

[$key\\ICE]
"ICENum"="2"
"FPGAAreaNum"="1"
EOF2
printf 'answer dialog 1003 ok\ncommand 32768\nquit\n' > script.txt
LUMTRA=$root XDG_CONFIG_HOME=$work/cfg XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=offscreen M513_UI_SCRIPT=$work/script.txt \
  timeout 60 "$monload" > out 2>&1
status=$?
wait_job_end "$pid" 300
fail=0
[ "$status" -eq 0 ] || { echo "monload: exit status $status"; cat out; fail=1; }
diff -u "$case/log.expect" log || { echo "the frames differ from montest's"; fail=1; }
grep -q "\"Baudrate\"=\"9600\"" "$reg/monload.reg" || { echo "the settings were not saved"; fail=1; }
exit "$fail"
