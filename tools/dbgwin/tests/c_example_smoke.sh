#!/usr/bin/env bash
# dbgwin on the C example of examples/c as a person debugs it, under an
# Xvfb of the given screen size, leaving PNGs in the screenshot folder:
# the first start's tiled windows at a break at weighted_sum with the
# call stack listed in the command window, two steps from the Debug menu
# with the source window in front (line steps), each stop's picture
# showing the source window's current line, the registers, the locals
# and the watch window (its items added by SET WATCH); then the memory
# window opened by the local window's Jump at a variable's address; then
# Watch > Edit Value on sum with an OK that keeps its value.
#
#   c_example_smoke.sh DBGWIN BIN_DIR EXAMPLES_DIR SHOT_DIR WIDTHxHEIGHT
set -u
dbgwin=$1 bin=$2 examples=$3 shots=$4 screen=$5
program=$dbgwin smoke=dbgwin_c_example
. "$(dirname "$0")/../../../tests/xvfb_session.sh"
unset LUMLANG
cd "$work" || exit 1

mkdir c && cp "$examples"/c/* c/ &&
  make --no-print-directory -s -C c M513="$(cd "$bin/.." && pwd)" example_c.abs > make.out 2>&1 ||
  { echo "the C example did not build"; cat make.out; exit 1; }
cd c || exit 1
simulator=$("$bin/ccrun" --print-simulator KQ51242 | cut -d' ' -f1)
tag=${screen}

# The break reached by GO at the command line, the call stack it lists
# there (the call-stack dialog comes with the dialogs), the watch items;
# then the UI: the first picture at the break, two steps from the Debug
# menu (35552) after Windows > Source (59012) brought the source window to
# the front, a picture at each stop; the local window (35435), its first
# variable chosen with Down, and its Jump (35505) to the memory window.
{
  echo "shot $shots/dbgwin_c_break_$tag.png"
  for n in 1 2; do
    echo "command 59012"
    echo "command 35552"
    echo "until-idle 30000"
    echo "shot $shots/dbgwin_c_step${n}_$tag.png"
  done
  echo "command 35435"
  echo "until-focus 10000 tree"
  echo "key Down"
  echo "key Down"
  echo "command 35505"
  echo "shot $shots/dbgwin_c_memory_$tag.png"
  echo "quit"
} > "$work/debug.txt"
run debug 0 --answer yes --setup "$work/kept.sup" --mcu KQ51242 "$simulator" -c "SET LOGGING \"$work/debug.log\"" \
  -c "LOAD example_c.abs" -c "SET BREAK weighted_sum" -c "SET WATCH sum" -c "SET WATCH s" -c "GO" -c "SHOW CALLS"
shot_ok "dbgwin_c_break_$tag.png" "dbgwin_c_step1_$tag.png" "dbgwin_c_step2_$tag.png" "dbgwin_c_memory_$tag.png"

# What the command window showed, as its log (closed with the session)
# keeps it: the stop at the
# break and the call stack (at the function's entry its arguments are not
# in their frame yet); the watch items kept with the set-up.
for line in 'Break at weighted_sum\(H.FF8110\) by breakpoint' '^weighted_sum\(' '^main\(\)'; do
  grep -qE "$line" "$work/debug.log" || { echo "no line '$line' in the command window"; cat "$work/debug.log"; fail=1; }
done
grep -q '^Watch Variable0=\[sum\]' "$work/kept.sup" && grep -q '^Watch Variable1=\[s\]' "$work/kept.sup" ||
  { echo "the watch items were not kept"; cat "$work/kept.sup"; fail=1; }

# Watch > Edit Value on sum, stopped once main has stored it (H'011D):
# the dialog starts from that value in the int's two bytes, and an OK
# without typing leaves it so; the watch window is pictured after it.
{
  echo "command 35436"
  echo "until-focus 10000 tree"
  echo "key Down"
  echo "until 30000 sum = H'011D"
  echo "answer dialog 2144 shot $shots/dbgwin_c_edit_value_$tag.png ok"
  echo "command 35438"
  echo "until-closed 30000"
  echo "until 30000 sum = H'011D"
  echo "shot $shots/dbgwin_c_edit_kept_$tag.png"
  echo "quit"
} > "$work/edit.txt"
run edit 0 --answer yes --mcu KQ51242 "$simulator" -c "LOAD example_c.abs" -c "SET BREAK weight_total" \
  -c "SET WATCH sum" -c "GO"
shot_ok "dbgwin_c_edit_value_$tag.png" "dbgwin_c_edit_kept_$tag.png"

# The example's own set-up file as the target, no --mcu: the chip is the
# one the file names, and the program built for it loads without the
# notice of another MCU series.
printf 'quit\n' > "$work/own.txt"
run own 0 --answer yes example_c.sup -c "SET LOGGING \"$work/own.log\"" -c "LOAD example_c.abs"
grep -q 'LOAD example_c.abs' "$work/own.log" && ! grep -q 'W1202S' "$work/own.log" "$work/own.out" ||
  { echo "the set-up's own chip was not the session's"; cat "$work/own.log" "$work/own.out"; fail=1; }

exit "$fail"
