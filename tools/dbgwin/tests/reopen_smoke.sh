#!/usr/bin/env bash
# The windows a set-up file lists come back in the next session, under an
# Xvfb of its own, leaving PNGs in the screenshot folder: a first run on
# Wv513f3 stopped at a break in an assembled program opens the source,
# memory, watch 2 and register windows; placed side by side in the kept
# set-up file (the memory window split, an expression in watch 2), a
# second run that opens no window itself shows all four there, the
# register window (used last) active, and saves the same list of windows
# again; a third run loads the program and stops at the break in them.
#
#   reopen_smoke.sh DBGWIN BIN_DIR SOURCE_DIR SHOT_DIR
set -u
dbgwin=$1 bin=$2 src=$3 shots=$4
. "$(dirname "$0")/xvfb_session.sh"

cp "$src/../../../debugger/engine/commands/tests/programs/main_road.asm" .
"$bin/qasm513s" -g -cpu KQ51242 main_road.asm > asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > lnk.out 2>&1 || {
  echo "the program did not build"; cat asm.out lnk.out; exit 1; }

printf 'command 35421\ncommand 35506\ncommand 35410\nshot %s\nquit\n' \
  "$shots/dbgwin_reopen_first.png" > first.txt
run first 0 --mcu KQ51242 --answer yes --setup "$work/kept.sup" Wv513f3 -c "LOAD main_road.abs" -c "SET BREAK FF8003" -c "GO"
shot_ok dbgwin_reopen_first.png
layers() { grep "^Layer" kept.sup | tr -d "\r"; }
listed=$(layers)
for kind in 2000 1004 1011 1003; do
  grep -q "^Layer[0-9]*=$kind," <<< "$listed" || { echo "the kept set-up file lists no window $kind"; cat kept.sup; fail=1; }
done

grep -q "^Source0Name=main_road.asm" kept.sup || { echo "the kept set-up file has no source window entry"; cat kept.sup; fail=1; }

# Side by side, as a person would leave them, an expression in watch 2 and
# the memory window split, its lower pane in words.
sed -i -e '/^Memory SplitRow=/d' -e '/^Memory [A-Za-z ]*2=/d' kept.sup
sed -i 's/^\[Window\]\r$/&\nWatch1 Variable0=[1+2],00000000,0,-1 -1\r\nMemory SplitRow=100\r\nMemory Address2=H'"'"'000200\r\nMemory Mode2=2\r\nMemory Ascii2=1\r/' kept.sup
sed -i -e 's/^CommandSize=.*/CommandSize=0 480 620 780\r/' -e 's/^SourceSize=.*/SourceSize=0 0 620 470\r/' -e 's/^Source0Size=.*/Source0Size=0 0 620 470\r/' \
  -e 's/^MemorySize=.*/MemorySize=630 0 1270 230\r/' -e 's/^Watch2Size=.*/Watch2Size=630 240 1270 470\r/' \
  -e 's/^RegisterSize=.*/RegisterSize=630 480 1270 780\r/' kept.sup
printf 'shot %s\nquit\n' "$shots/dbgwin_reopened_windows.png" > second.txt
run second 0 --mcu KQ51242 --answer yes --setup "$work/kept.sup" Wv513f3
shot_ok dbgwin_reopened_windows.png
grep -q "^Memory Address2=H'000200" kept.sup || { echo "the memory window lost its lower pane"; cat kept.sup; fail=1; }
grep -q "^Watch1 Variable0=\[1+2\]" kept.sup || { echo "watch 2 lost its expression"; cat kept.sup; fail=1; }
again=$(layers)
[ "$listed" = "$again" ] || { echo "the second run listed other windows:"; echo "$listed"; echo "then"; echo "$again"; fail=1; }

# Once more with the program loaded and run to the break: the reopened
# windows show it (the source window, following the program counter,
# comes to the front).
printf 'shot %s\nquit\n' "$shots/dbgwin_reopened_stopped.png" > third.txt
run third 0 --mcu KQ51242 --answer yes --setup "$work/kept.sup" Wv513f3 -c "LOAD main_road.abs" -c "SET BREAK FF8003" -c "GO"
shot_ok dbgwin_reopened_stopped.png

exit "$fail"
