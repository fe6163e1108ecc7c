#!/usr/bin/env bash
# The LAN-address program as a person sees it: lanaddr under an Xvfb of
# its own over the fixture's series lists, driven by a UI script, leaving
# PNGs in the screenshot folder: the form, the communication dialog, and
# the form with the Japanese texts.
#
#   smoke.sh LANADDR FIXTURE_ROOT SHOT_DIR
set -u
lanaddr=$1 root=$2 shots=$3
smoke=lanaddr_smoke
. "$(dirname "$0")/../../../../tests/xvfb_session.sh"
export LUMTRA="$root"
unset LUMLANG LANG LC_ALL LC_MESSAGES

cat > "$work/form.txt" << EOF2
shot $shots/lanaddr_form.png
answer dialog 1002 ok shot $shots/lanaddr_communication.png
command 3023
quit
EOF2
M513_UI_SCRIPT="$work/form.txt" timeout 60 "$lanaddr" > "$work/form.out" 2>&1
got=$?
fail=0
if [ "$got" -ne 0 ]; then
  echo "form: exit status $got"
  cat "$work/form.out"
  fail=1
fi
printf 'shot %s\nquit\n' "$shots/lanaddr_ja.png" > "$work/ja.txt"
LANG=ja_JP.UTF-8 M513_UI_SCRIPT="$work/ja.txt" timeout 60 "$lanaddr" > "$work/ja.out" 2>&1 || { cat "$work/ja.out"; fail=1; }
shot_ok lanaddr_form.png lanaddr_communication.png lanaddr_ja.png

# Lists that cannot be read: the message, then the program ends.
mkdir -p "$work/empty/lib"
printf 'answer message ok\nquit\n' > "$work/bad.txt"
LUMTRA="$work/empty" M513_UI_SCRIPT="$work/bad.txt" timeout 60 "$lanaddr" > "$work/bad.out" 2>&1
got=$?
if [ "$got" -ne 1 ]; then
  echo "unreadable lists: exit status $got, not 1"
  cat "$work/bad.out"
  fail=1
fi
exit "$fail"
