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

"$bin/ccrun" -c -chip KQ51242 -X -g -keep keep -o watched.obj "$src/programs/watched.c" > cc.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -Xset_rora -ra NEAR_RAM=0x0500/0x9FFF,FAR_RAM=0x010000/0x01FFFF \
    -ro NEAR_ROM=0xA000/0xFFFF,FAR_ROM=0xFE0000/0xFEFFFF,CODE_ROM=0xFF0000/0xFFFFFF \
    -sc DIRDATA+DIRINIT=0x0500 -sc DATA+INIT+CINIT+STACK=0x0600 -sc CONST+DCONST+DIRCONST+DTRANS+DCLEAR=0xA000 \
    -sc 'DATA_*+INIT_*+CINIT_*=0x010000' -sc 'CODE_*+CONST_*+DCONST_*=0xFE0000' -sc CODE=0xFF0000 -e __start -nd \
    -l "$lib/lib513s.lib" -o watched.abs "$lib/crt0_513.obj" watched.obj > lnk.out 2>&1 || {
  echo "the program did not build"; cat cc.out lnk.out; exit 1; }

printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n' > c.sup
# Ctrl+F2 bookmarks the caret line, Ctrl+F11 mixes in the instructions,
# Ctrl+F12 splits.
printf 'wait 600\nkey Ctrl+F2\nwait 200\nshot %s\nkey Ctrl+F11\nwait 300\nshot %s\nkey Ctrl+F11\nkey Ctrl+F12\nwait 300\nshot %s\nquit\n' \
  "$shots/source_c_Wv513f3.png" "$shots/source_c_mixed_Wv513f3.png" "$shots/source_c_split_Wv513f3.png" > c.txt
run c 0 --answer yes --setup "$work/c.sup" Wv513f3 -c "LOAD watched.abs" -c "SET BREAK work" -c "GO" -c "STEP" \
  -c "SET BREAK work"
shot_ok source_c_Wv513f3.png source_c_mixed_Wv513f3.png source_c_split_Wv513f3.png

exit "$fail"
