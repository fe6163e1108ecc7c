#!/usr/bin/env bash
# The source window as a person sees it, under an Xvfb of its own, leaving
# PNGs in the screenshot folder: a program assembled and linked with debug
# records stopped at a break on Wv513f3 and on Wd513s1, the window showing
# the program counter's and the break's marks and a bookmark; the mixed
# display; and a split window.
#
#   source_smoke.sh DBGWIN BIN_DIR SOURCE_DIR SHOT_DIR
set -u
dbgwin=$1 bin=$2 src=$3 shots=$4
. "$(dirname "$0")/xvfb_session.sh"

cp "$src/../../../debugger/engine/commands/tests/programs/main_road.asm" .
"$bin/qasm513s" -g -cpu KQ51242 main_road.asm > asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > lnk.out 2>&1 || {
  echo "the program did not build"; cat asm.out lnk.out; exit 1; }

for target in Wv513f3 Wd513s1; do
  # Stopped at the break on "loop" and stepped twice: the program
  # counter's arrow two lines below the break's cross; Ctrl+F2 bookmarks
  # the caret line, Ctrl+F11 mixes in the instructions, Ctrl+F12 splits.
  printf 'key Ctrl+F2\nshot %s\nkey Ctrl+F11\nshot %s\nkey Ctrl+F11\nkey Ctrl+F12\nshot %s\nquit\n' \
    "$shots/source_$target.png" "$shots/source_mixed_$target.png" "$shots/source_split_$target.png" > "$target.txt"
  # The program's chip named: without it the interpretive simulator maps
  # no RAM under the register banks (from 0x180) and every register read
  # after the load fails.
  run "$target" 0 --mcu KQ51242 --answer yes "$target" -c "LOAD main_road.abs" -c "SET BREAK FF8003" -c "GO" -c "STEP" -c "STEP" \
    -c "SET BREAK FF8003"
  shot_ok "source_$target.png" "source_mixed_$target.png" "source_split_$target.png"
done

# Coverage measured over the code and three steps run, with the source
# window's coverage marks switched on in the set-up: the lines run show
# the executed colour, the rest the unexecuted one.
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Window]\r\n' > cov.sup
printf 'Source Coverage Mode=Enable\r\n' >> cov.sup
printf 'shot %s\nquit\n' "$shots/source_coverage_Wv513f3.png" > coverage.txt
run coverage 0 --answer yes --setup "$work/cov.sup" Wv513f3 -c "LOAD main_road.abs" -c "SET COVERAGE FF8000..FF800D" \
  -c "STEP 3"
shot_ok source_coverage_Wv513f3.png

exit "$fail"
