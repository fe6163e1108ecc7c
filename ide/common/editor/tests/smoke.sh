#!/usr/bin/env bash
# Hq513s with editor windows as a person sees them, under an Xvfb of its
# own and a fresh configuration folder (the control registers itself at
# start), leaving PNGs in the screenshot folder: two sources of
# examples/c open (one converted to EUC-JP by uxotext), one of them
# typed into, keywords and line numbers on; the New dialog, the file's
# properties and the window-font dialog over them; two more sources
# chosen at once in File > Open; the first error of a
# qasm513s run through the runner opened at its line with the error mark;
# and the same windows in Japanese.
#
#   smoke.sh HQ513S BIN_DIR UXOTEXT STAND_IN_MANAGER SOURCE_DIR SHOT_DIR
set -u
hq=$1 bin=$2 uxotext=$3 manager=$4 src=$5 shots=$6
program=$hq smoke=editor_smoke screen=1280x900
. "$src/../../../../tests/xvfb_session.sh"
unset LUMLANG
cd "$work" || exit 1
examples="$src/../../../../examples/c"
cp "$examples/main.c" "$examples/filter.c" "$examples/filter.h" "$examples/stack.asm" .
# A comment in Japanese (Shift-JIS), then the file in EUC-JP with CR LF.
{ printf '/* \x83\x74\x83\x42\x83\x8b\x83\x5e\x82\xcc\x8c\x76\x8e\x5a */\r\n'; cat filter.c; } > filter_sjis.c
"$uxotext" filter_sjis.c --code 1 --save filter.c --type 6 > uxotext.out 2>&1 || { echo "uxotext failed"; cat uxotext.out; exit 1; }

printf '%s\n' "wait 2500" "key Ctrl+Home" "type /* edited here */" "wait 400" \
  "shot $shots/ide_editor_windows.png" \
  "answer dialog 1310 cancel shot $shots/ide_editor_file_new.png" "command 33000" \
  "answer dialog 4302 cancel shot $shots/ide_editor_properties.png" "command 33140" \
  "answer dialog 4315 cancel shot $shots/ide_editor_fonts.png" "command 33212" \
  "answer dialog 1311 select 1453 2 ok" "answer file \"$work/filter.h\" \"$work/stack.asm\"" "command 33006" \
  "wait 600" "shot $shots/ide_editor_open_many.png" \
  "answer message no" "answer message no" "quit" > editor.txt
run editor 0 main.c filter.c
shot_ok ide_editor_windows.png ide_editor_file_new.png ide_editor_properties.png ide_editor_fonts.png ide_editor_open_many.png
[ -f "$XDG_CONFIG_HOME/meridax513/UxCmn.csf" ] || { echo "no settings file at close"; fail=1; }
grep -q "edited here" main.c && { echo "saved although the user said No"; fail=1; }

# The build's error line: the stand-in manager runs qasm513s on a source
# with an error and finds its file and line; the first-error command
# opens it at the line.
printf '\t.SECTION CODE, CODE\n\tMOV A, #1\n\tBOGUS R0\n\t.END\n' > bad.asm
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/meridax513.reg"
key='HKEY_CURRENT_USER\Software\Kelvora\Meridax\Meridax513'
{
  printf 'REGEDIT4\n'
  for pair in "Common=$bin/UxCmn.so" "Manager=$manager" "Debugger=$bin/UxD513.so"; do
    printf '\n[%s\\AddinDLL\\%s]\n"PathName"="%s"\n' "$key" "${pair%%=*}" "${pair#*=}"
  done
} > "$store"
export M513_STAND_IN_COMMON="$bin/UxCmn.so" M513_STAND_IN_BUILD="\"$bin/qasm513s\" -cpu KQ51242 bad.asm"
printf '%s\n' "wait 1000" "command 39990" "wait 800" "command 36136" "wait 800" \
  "shot $shots/ide_editor_error_jump.png" "quit" > jump.txt
run jump 0
shot_ok ide_editor_error_jump.png

printf '%s\n' "wait 3000" "shot $shots/ide_editor_japanese.png" "answer message no" "quit" > japanese.txt
LUMLANG=SJIS run japanese 0 main.c filter.c
shot_ok ide_editor_japanese.png
exit "$fail"
