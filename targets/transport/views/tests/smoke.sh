#!/usr/bin/env bash
# The pseudo-device's dialogs as a person sees them: each asked through the
# transport in a program under an Xvfb of its own, a UI script pressing OK
# and leaving a PNG of it in the screenshot folder.
#
#   smoke.sh HOST SHOT_DIR
set -u
host=$1 shots=$2
command -v Xvfb > /dev/null || { echo "no Xvfb: skipped"; exit 77; }
work=$(mktemp -d "${TMPDIR:-/tmp}/pseudo_views_smoke.XXXXXX")
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null && wait "$xvfb" 2> /dev/null
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$shots" "$work/run"
chmod 700 "$work/run"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
for _ in $(seq 200); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(head -n1 "$work/display")"
export XDG_CONFIG_HOME="$work/cfg" XDG_RUNTIME_DIR="$work/run" QT_QPA_PLATFORM=xcb

# Template ids 601-606 and the host's commands 1-6, in the same order.
names=(status two_values trace_status trace_frame list_count list_entry)
{
  for i in "${!names[@]}"; do
    echo "answer dialog $((601 + i)) ok shot $shots/pseudo_${names[$i]}.png"
    echo "command $((1 + i))"
  done
  echo quit
} > "$work/script.txt"

M513_UI_SCRIPT="$work/script.txt" timeout 60 "$host" smoke > "$work/out" 2>&1
status=$?
fail=0
if [ "$status" -ne 0 ]; then
  echo "exit status $status"
  cat "$work/out"
  fail=1
fi
for name in "${names[@]}"; do
  f=$shots/pseudo_$name.png
  if [ ! -s "$f" ] || [ "$(stat -c %s "$f")" -lt 2000 ]; then
    echo "no picture: $f"
    fail=1
  fi
done
exit "$fail"
