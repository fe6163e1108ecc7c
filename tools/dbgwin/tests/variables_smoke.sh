#!/usr/bin/env bash
# The watch, local and symbol windows under an Xvfb of their own, leaving
# PNGs in the screenshot folder: a C program compiled with debug
# directives, stopped in a function after a step on Wv513f3; a watch
# window whose array and structure are opened, the local window, and the
# symbol window with a module opened.
#
#   variables_smoke.sh DBGWIN BIN_DIR LIB_DIR SOURCE_DIR SHOT_DIR
set -u
dbgwin=$1 bin=$2 lib=$3 src=$4 shots=$5
. "$(dirname "$0")/xvfb_session.sh"

. "$src/watched_program.sh"

# The watch list comes from the set-up file, as a person's last session
# left it.
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Window]\r\n' > watch.sup
printf 'Watch Variable0=[local],00000000,1,-1 -1\r\nWatch Variable1=[p],00000000,1,-1 -1\r\n' >> watch.sup
stop=(-c "LOAD watched.abs" -c "SET BREAK work" -c "GO" -c "STEP")

# Watch 1: the array opened, then the structure.
printf 'command 35436\nuntil-focus 10000 tree\nkey Down\nkey Right\nkey End\nkey Right\n' > watch.txt
printf 'shot %s\nquit\n' "$shots/dbgwin_watch.png" >> watch.txt
run watch 0 --answer yes --setup "$work/watch.sup" Wv513f3 "${stop[@]}"
shot_ok dbgwin_watch.png

# The local window with the array and the structure opened: their
# elements and members read from the frame.
printf 'command 35435\nuntil-focus 10000 tree\nkey Down\nkey Down\nkey Down\nkey Right\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Right\n' > local.txt
printf 'shot %s\nquit\n' "$shots/dbgwin_local.png" >> local.txt
run local 0 --answer yes --setup "$work/watch.sup" Wv513f3 "${stop[@]}"
shot_ok dbgwin_local.png

# The symbol window: the root opened, then the program's own module
# (after the global symbols).
printf 'command 35400\nuntil-focus 10000 tree\nkey Down\nkey Right\nkey Down\nkey Down\nkey Right\n' > symbol.txt
printf 'shot %s\nquit\n' "$shots/dbgwin_symbol.png" >> symbol.txt
run symbol 0 --answer yes --setup "$work/watch.sup" Wv513f3 "${stop[@]}"
shot_ok dbgwin_symbol.png

exit "$fail"
