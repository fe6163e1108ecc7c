#!/usr/bin/env bash
# The source window on a compiled C program, under an Xvfb of its own,
# leaving PNGs in the screenshot folder: stopped at a break in a function
# and stepped on Wv513f3, the window showing the program counter's and the
# break's marks and a bookmark; the mixed display; and a split window.
#
#   source_c_smoke.sh DBGWIN BIN_DIR LIB_DIR SOURCE_DIR SHOT_DIR
set -u
dbgwin=$1 bin=$2 lib=$3 src=$4 shots=$5
. "$(dirname "$0")/xvfb_session.sh"

. "$src/watched_program.sh"

printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n' > c.sup
# Ctrl+F2 bookmarks the caret line, Ctrl+F11 mixes in the instructions,
# Ctrl+F12 splits.
# Then the pop-up menu of a right click on "local" in line 9, naming the word.
printf 'key Ctrl+F2\nshot %s\nkey Ctrl+F11\nshot %s\nkey Ctrl+F11\nkey Ctrl+F12\nshot %s\nright source_pane 200 65\nuntil-menu 10000\nscreen %s\nkey Escape\nquit\n' \
  "$shots/source_c_Wv513f3.png" "$shots/source_c_mixed_Wv513f3.png" "$shots/source_c_split_Wv513f3.png" \
  "$shots/source_c_menu_Wv513f3.png" > c.txt
run c 0 --answer yes --setup "$work/c.sup" Wv513f3 -c "LOAD watched.abs" -c "SET BREAK work" -c "GO" -c "STEP" \
  -c "SET BREAK work"
shot_ok source_c_Wv513f3.png source_c_mixed_Wv513f3.png source_c_split_Wv513f3.png source_c_menu_Wv513f3.png

# A source with a comment in Shift-JIS, as the tools read sources, in the
# English interface: "/* 合計を表に書く */" shows as its characters, each
# in two cells, in the source window and in its mixed display.
sed 's|^  int i;$|&\n  /* \x8d\x87\x8c\x76\x82\xf0\x95\x5c\x82\xc9\x8f\x91\x82\xad */|' "$src/programs/watched.c" > shift_jis.c
build_c_program shift_jis.abs shift_jis.c
printf 'wait 600\nshot %s\nkey Ctrl+F11\nwait 300\nshot %s\nquit\n' \
  "$shots/source_c_shift_jis_Wv513f3.png" "$shots/source_c_shift_jis_mixed_Wv513f3.png" > shift_jis.txt
run shift_jis 0 --answer yes --setup "$work/c.sup" Wv513f3 -c "LOAD shift_jis.abs" -c "SET BREAK work" -c "GO" -c "STEP"
shot_ok source_c_shift_jis_Wv513f3.png source_c_shift_jis_mixed_Wv513f3.png

exit "$fail"
