#!/usr/bin/env bash
# The loader program as a person sees it: monload under an Xvfb of its
# own over the fixture's series lists, driven by a UI script, leaving PNGs
# in the screenshot folder: the form, and the About box.
#
#   smoke.sh MONLOAD FIXTURE_ROOT SHOT_DIR
set -u
monload=$1 root=$2 shots=$3
smoke=monload_smoke
. "$(dirname "$0")/../../../../tests/xvfb_session.sh"
export LUMTRA="$root"
unset LUMLANG LANG LC_ALL LC_MESSAGES

cat > "$work/form.txt" << EOF2
shot $shots/monload_form.png
answer dialog 1000 ok shot $shots/monload_about.png
command 57664
quit
EOF2
M513_UI_SCRIPT="$work/form.txt" timeout 60 "$monload" > "$work/form.out" 2>&1
got=$?
fail=0
if [ "$got" -ne 0 ]; then
  echo "form: exit status $got"
  cat "$work/form.out"
  fail=1
fi
shot_ok monload_form.png monload_about.png

# Lists that cannot be read: the message, then the program ends.
mkdir -p "$work/empty/lib"
printf 'answer message ok\nquit\n' > "$work/bad.txt"
LUMTRA="$work/empty" M513_UI_SCRIPT="$work/bad.txt" timeout 60 "$monload" > "$work/bad.out" 2>&1
got=$?
if [ "$got" -ne 1 ]; then
  echo "unreadable lists: exit status $got, not 1"
  cat "$work/bad.out"
  fail=1
fi
exit "$fail"
