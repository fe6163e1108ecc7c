#!/usr/bin/env bash
# The pseudo-device's dialogs as a person sees them: each asked through the
# transport in a program under an Xvfb of its own, a UI script pressing OK
# and leaving a PNG of it in the screenshot folder.
#
#   smoke.sh HOST SHOT_DIR
set -u
host=$1 shots=$2
smoke=pseudo_views_smoke
. "$(dirname "$0")/../../../../tests/xvfb_session.sh"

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
for name in "${names[@]}"; do shot_ok "pseudo_$name.png"; done
exit "$fail"
