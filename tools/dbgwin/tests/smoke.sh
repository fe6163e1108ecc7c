#!/usr/bin/env bash
# dbgwin as a person sees it, under an Xvfb of its own, leaving PNGs in the
# screenshot folder: the command window after a break, GO, and register
# and memory commands on Wv513f3 with a program assembled and linked with
# debug records; a second run on the kept set-up file, which opens the
# command window where the first run left it; and the bad command lines.
#
#   smoke.sh DBGWIN BIN_DIR SOURCE_DIR SHOT_DIR
set -u
dbgwin=$1 bin=$2 src=$3 shots=$4
. "$(dirname "$0")/xvfb_session.sh"

"$bin/qasm513s" -g -cpu KQ51242 "$src/../../../debugger/engine/commands/tests/programs/main_road.asm" > asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > lnk.out 2>&1 || {
  echo "the program did not build"; cat asm.out lnk.out; exit 1; }

printf 'shot %s\nquit\n' "$shots/dbgwin_break.png" > first.txt
run first 0 --answer yes --setup "$work/kept.sup" Wv513f3 -c "LOAD main_road.abs" -c "SET BREAK FF8003" -c "GO" \
  -c "SHOW REGISTER" -c "DUMP 200..20F"
shot_ok dbgwin_break.png

# The terminal window fed through the module's exports: text with line
# ends, a bell and a byte past 0x7E as dots, numbers in the three formats.
printf 'shot %s\nquit\n' "$shots/dbgwin_terminal.png" > terminal.txt
run terminal 0 --answer yes Wv513f3 -c ".terminal Hello, terminal\r\nbell:"$'\a\xb1'"" -c ".terminal-binary 0 0x41" \
  -c ".terminal-binary 1 0x1234" -c ".terminal-binary 2 0x12345678" -c ".terminal \r\nlast line"
shot_ok dbgwin_terminal.png
# A program's writes to an output port routed to the terminal reach the
# terminal window through the port notices: three rounds of the loop, three
# values written as text.
printf 'shot %s\nquit\n' "$shots/dbgwin_port_terminal.png" > port.txt
run port 0 --answer yes Wv513f3 -c "LOAD main_road.abs" -c "SET MAP /READ /WRITE 200..2FF" -c 'SET OUTPORT 200,FF,$TERMINAL' -c "SET BREAK FF8003" \
  -c "GO" -c "GO" -c "GO" -c "GO"
shot_ok dbgwin_port_terminal.png
grep -q "^CommandSize=" kept.sup || { echo "the kept set-up file has no command window place"; cat kept.sup; fail=1; }

# The kept set-up file reopens the command window where it was: moved
# (as a person would) to the right, maximised after that, and back to it.
sed -i 's/^CommandSize=.*/CommandSize=420 60 1020 460\r/' kept.sup
printf 'shot %s\nquit\n' "$shots/dbgwin_reopened.png" > second.txt
before=$(grep "^CommandSize=" kept.sup | tr -d "\r")
run second 0 --answer yes --setup "$work/kept.sup" Wv513f3 -c "SHOW REGISTER"
shot_ok dbgwin_reopened.png
after=$(grep "^CommandSize=" kept.sup | tr -d "\r")
[ "$before" = "$after" ] || { echo "the command window moved: $before, then $after"; fail=1; }

# The chip code 80 selects the chip with the boot ROM before the session
# starts; an image gone when a map clear loads it again ends the session
# on its fatal message, which the run tells, with 3.
printf 'quit\n' > lost.txt
run lost 3 --answer yes --chip 80 Wv513f3 -c "SET MAP 300..3FF" -c "CMD BOOTROM_CPUNAME=NOSUCH" -c "CANCEL MAP 300..3FF"
grep -q '^dbgwin: the debug session ended after \*\*\* F9205S: ' lost.out || { echo "the end was not told"; cat lost.out; fail=1; }

# A line that shows an error message ends the run with 1; the bad command
# lines end it with 2 before any window shows.
printf 'quit\n' > error.txt
run error 1 --answer yes Wv513f3 -c "NOSUCHWORD"
printf 'quit\n' > usage.txt
run usage 2 --answer maybe Wv513f3
run usage 2
run usage 2 Wv513f3 missing.prc

# A question the script leaves unanswered ends the program at once (70):
# its work set-up file goes with it, as at every other end.
mkdir -p "$work/tmp"
printf 'command 35561\nquit\n' > abandoned.txt
printf 'quit\n' > ended.txt
export TMP="$work/tmp"
run abandoned 70 --answer yes Wv513f3
run ended 0 --answer yes Wv513f3 -c "SHOW REGISTER"
unset TMP
[ -z "$(ls -A "$work/tmp")" ] || { echo "work files left: $(ls "$work/tmp")"; fail=1; }

exit "$fail"
