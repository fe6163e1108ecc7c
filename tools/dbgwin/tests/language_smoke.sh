#!/usr/bin/env bash
# dbgwin's texts in both interfaces, under an Xvfb of its own: on a
# Wv513f3 session with a program, every menu after its update pass and
# the memory window's Jump dialog with its Format list open are audited
# (common/ui/testing/text_audit.h) in English and with LUMLANG=SJIS, and
# the Jump dialog is left as a PNG in the screenshot folder.
#
#   language_smoke.sh DBGWIN BIN_DIR SOURCE_DIR SHOT_DIR
set -u
dbgwin=$1 bin=$2 src=$3 shots=$4
. "$(dirname "$0")/xvfb_session.sh"

"$bin/qasm513s" -g -cpu KQ51242 "$src/../../../debugger/engine/commands/tests/programs/main_road.asm" > asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > lnk.out 2>&1 || {
  echo "the program did not build"; cat asm.out lnk.out; exit 1; }

for lang in en ja; do
  {
    echo "allow english dbgwin Wv513f3"   # the title: the program and the target's names
    echo "texts $work/menus_$lang.txt"
    echo "command 35421"   # the memory window
    echo "answer dialog 2021 drop 2567 texts $work/jump_$lang.txt screen $shots/dbgwin_jump_$lang.png cancel"
    echo "command 35318"   # its Jump
    echo "quit"
  } > "lang_$lang.txt"
  if [ "$lang" = ja ]; then export LUMLANG=SJIS; else unset LUMLANG; fi
  run "lang_$lang" 0 --answer yes Wv513f3 -c "LOAD main_road.abs"
  texts_ok "menus_$lang.txt" "jump_$lang.txt"
  shot_ok "dbgwin_jump_$lang.png"
done
unset LUMLANG
exit $fail
