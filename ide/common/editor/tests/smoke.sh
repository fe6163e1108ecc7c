#!/usr/bin/env bash
# Hq513s with editor windows as a person sees them, under an Xvfb of its
# own and a fresh configuration folder (the control registers itself at
# start), leaving PNGs in the screenshot folder: two sources of
# examples/c open (one converted to EUC-JP by uxotext), one of them
# typed into, keywords and line numbers on; the New dialog, the file's
# properties and the window-font dialog over them; two more sources
# chosen at once in File > Open; the first error of a
# qasm513s run through the runner opened at its line with the error mark;
# the same windows in Japanese; and the window-font dialog during a
# Wv513f3 session, listing the debugger's window kinds beside the
# editor's and the output window's (the IDE's stand-in manager names the
# session's set-up file, program and chip).
#
#   smoke.sh HQ513S BIN_DIR UXOTEXT STAND_IN_MANAGER SOURCE_DIR SHOT_DIR IDE_STAND_IN_MANAGER
set -u
hq=$1 bin=$2 uxotext=$3 manager=$4 src=$5 shots=$6 ide_manager=$7
program=$hq smoke=editor_smoke screen=1280x900
. "$src/../../../../tests/xvfb_session.sh"
unset LUMLANG
cd "$work" || exit 1
examples="$src/../../../../examples/c"
cp "$examples/main.c" "$examples/filter.c" "$examples/filter.h" "$examples/stack.asm" .
# A comment in Japanese (Shift-JIS), then the file in EUC-JP with CR LF.
{ printf '/* \x83\x74\x83\x42\x83\x8b\x83\x5e\x82\xcc\x8c\x76\x8e\x5a */\r\n'; cat filter.c; } > filter_sjis.c
"$uxotext" filter_sjis.c --code 1 --save filter.c --type 6 > uxotext.out 2>&1 || { echo "uxotext failed"; cat uxotext.out; exit 1; }

printf '%s\n' "until 30000 filter.c" "until 30000 1 : 1" "until-closed 30000 splash" "until-focus 10000 UxoEdChildFrm" \
  "key Ctrl+Home" "type /* edited here */" \
  "shot $shots/ide_editor_windows.png" \
  "answer dialog 1310 cancel shot $shots/ide_editor_file_new.png" "command 33000" \
  "answer dialog 4302 cancel shot $shots/ide_editor_properties.png" "command 33140" \
  "answer dialog 4315 cancel shot $shots/ide_editor_fonts.png" "command 33212" \
  "answer dialog 1311 select 1453 2 ok" "answer file \"$work/filter.h\" \"$work/stack.asm\"" "command 33006" \
  "until-closed 30000" "shot $shots/ide_editor_open_many.png" \
  "answer message no" "answer message no" "quit" > editor.txt
run editor 0 main.c filter.c
shot_ok ide_editor_windows.png ide_editor_file_new.png ide_editor_properties.png ide_editor_fonts.png ide_editor_open_many.png
[ -f "$XDG_CONFIG_HOME/meridax513/UxCmn.csf" ] || { echo "no settings file at close"; fail=1; }
grep -q "edited here" main.c && { echo "saved although the user said No"; fail=1; }

# What a file was read as holds: a Shift-JIS file with LF line ends and
# Japanese in its first line, typed into and saved, keeps its LF; a file
# with a NUL shown as a blank whose editing and overwriting were both
# declined, and a file without write permission (READ), take no key and
# no save; a Save As into a folder nothing may be created in says why in
# the control's message, on two lines.
printf 'int a; /* \x93\xfa */\nint b;\n' > lf.c
printf 'int a;\0\nint b;\n' > nul.c
printf 'int c;\nint d;\n' > ro.c
chmod 0444 ro.c
cp nul.c nul.orig && cp ro.c ro.orig
# open_file NAME [ANSWERS...]: File > Open of NAME, the answers given to
# what its load asks.
open_file() {
  printf '%s\n' "answer dialog 1311 select 1453 2 ok" "answer file \"$work/$1\""
  shift
  printf '%s\n' "$@" "command 33006" "until-closed 30000" "until-focus 10000 UxoEdChildFrm"
}
{
  # File > Save and Save As ask for the kind first: the text file is the
  # first entry of both.
  printf '%s\n' "until 30000 1 : 1" "until-closed 30000 splash" "until-focus 10000 UxoEdChildFrm" "key Ctrl+Home" "type x" \
    "answer dialog 1312 ok" "command 33012" "until-closed 30000"
  open_file nul.c "answer dialog 303 1" "answer dialog 316 ok"
  printf '%s\n' "key Ctrl+Home" "key Delete" "key Delete" "type z" "answer dialog 1312 ok" "command 33012" \
    "until-closed 30000" "shot $shots/ide_editor_declined.png"
  open_file ro.c
  printf '%s\n' "key Ctrl+Home" "key Delete" "type z" "answer dialog 1312 ok" "command 33012" "until-closed 30000" \
    "shot $shots/ide_editor_read_only.png" "answer dialog 1313 ok" "answer file /proc/uxoed_smoke.c" \
    "answer dialog 302 ok shot $shots/ide_editor_message_lines.png" "command 33016" \
    "answer message no" "answer message no" "answer message no" "quit"
} > forms.txt
run forms 0 lf.c
shot_ok ide_editor_declined.png ide_editor_read_only.png ide_editor_message_lines.png
printf 'xint a; /* \x93\xfa */\nint b;\n' | cmp -s - lf.c || { echo "lf.c was not saved as it was read"; od -c lf.c; fail=1; }
cmp -s nul.c nul.orig || { echo "nul.c changed although editing was declined"; od -c nul.c; fail=1; }
cmp -s ro.c ro.orig || { echo "ro.c changed although it may not be written"; od -c ro.c; fail=1; }
chmod 0644 ro.c
# The debug session's program, built while the first start's registry
# still names the tool root the chip list is found under.
cp "$src/../../../../debugger/engine/commands/tests/programs/main_road.asm" .
"$bin/qasm513s" -g -cpu KQ51242 main_road.asm > road_asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > road_lnk.out 2>&1 || {
  echo "the session's program did not build"; cat road_asm.out road_lnk.out; exit 1; }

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
printf '%s\n' "until-closed 30000 splash" "command 39990" "until 30000 E4600A" "command 36136" "until 30000 3 : 1" \
  "shot $shots/ide_editor_error_jump.png" "quit" > jump.txt
run jump 0
shot_ok ide_editor_error_jump.png

printf '%s\n' "until 30000 filter.c" "until 30000 1 : 1" "until-closed 30000 splash" "shot $shots/ide_editor_japanese.png" "answer message no" "quit" > japanese.txt
LUMLANG=SJIS run japanese 0 main.c filter.c
shot_ok ide_editor_japanese.png

unset M513_STAND_IN_COMMON M513_STAND_IN_BUILD
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Window]\r\nFlag=Enable\r\n' > ide.sup
printf 'Layer0=1004,\r\nLayer1=1007,\r\nMemorySize=610 0 1200 330\r\nCommandSize=610 340 1200 700\r\n' >> ide.sup
{
  printf 'REGEDIT4\n'
  for pair in "Common=$bin/UxCmn.so" "Manager=$ide_manager" "Debugger=$bin/UxD513.so"; do
    printf '\n[%s\\AddinDLL\\%s]\n"PathName"="%s"\n' "$key" "${pair%%=*}" "${pair#*=}"
  done
} > "$store"
export M513_STAND_IN_MANAGER="project=smoke;setup=$work/ide.sup;target=$work/main_road.abs;mcu=KQ51242;project_dir=$work;UviManDLLCheckCPUInfoVersion=1"
# Start debugging, load the program, then View > Font.
printf '%s\n' "until-closed 30000 splash" "command 35573" "until 30000 SIM" "command 35575" "until 30000 IP=H'FF8000" \
  "answer dialog 4315 cancel screen $shots/ide_editor_fonts_debugging.png" "command 33212" "quit" > fonts.txt
run fonts 0
shot_ok ide_editor_fonts_debugging.png
unset M513_STAND_IN_MANAGER
exit "$fail"
