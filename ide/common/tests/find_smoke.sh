#!/usr/bin/env bash
# Hq513s finding and marking as a person sees it, under an Xvfb of its own,
# leaving PNGs in the screenshot folder: a word of examples/c/main.c found
# through the find box (the status bar says so), the bookmark list with
# the marks of the open main.c and of filter.c closed in an earlier run,
# the undo list dropped from the undo button's arrow, the editor option
# sheet's two pages, the keys back in the editor after the find and the
# find-in-files dialog are cancelled, the same find in Japanese, and a
# find through the find box in the debugger's source window of a Wv513f3
# session.
#
#   find_smoke.sh HQ513S BIN_DIR STAND_IN_MANAGER SOURCE_DIR SHOT_DIR IDE_STAND_IN_MANAGER
set -u
hq=$1 bin=$2 manager=$3 src=$4 shots=$5 ide_manager=$6
program=$hq smoke=find_smoke screen=1280x900
. "$src/../../../tests/xvfb_session.sh"
unset LUMLANG
cd "$work" || exit 1
cp "$src/../../../examples/c/main.c" "$src/../../../examples/c/filter.c" .
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/meridax513.reg"
key='HKEY_CURRENT_USER\Software\Kelvora\Meridax\Meridax513'
profile() {  # profile MANAGER
  mkdir -p "$(dirname "$store")"
  {
    printf 'REGEDIT4\n'
    for pair in "Common=$bin/UxCmn.so" "Manager=$1" "Debugger=$bin/UxD513.so"; do
      printf '\n[%s\\AddinDLL\\%s]\n"PathName"="%s"\n' "$key" "${pair%%=*}" "${pair#*=}"
    done
    printf '\n[%s\\Common]\n"DropDownButton"=dword:00000001\n' "$key"
    printf '\n[%s\\Settings]\n"__FlatToolbar"=dword:00000001\n' "$key"
  } > "$store"
}

# filter.c gets two bookmarks and is closed with the IDE: the settings
# keep them for the next run.
profile "$manager"
printf '%s\n' "until 30000 1 : 1" "until-focus 10000 UxoEdChildFrm" "command 36162" "key Down" "key Down" "key Down" \
  "command 36162" "quit" > marks.txt
run marks 0 filter.c

# main.c: two bookmarks, 'int' found through the find box, the bookmark
# list, the undo list after three typed words, the option sheet's pages.
profile "$manager"
cat > find.txt << EOF
until 30000 1 : 1
until-closed 30000 splash
until-focus 10000 UxoEdChildFrm
key Down
command 36162
key Down
key Down
command 36162
command 36169
until-focus 10000 find_box
type average
key Return
shot $shots/ide_find_box.png
command 36132
until-open 30000 dialog4307
screen $shots/ide_find_bookmarks.png
dialog 4307 2
key Escape
command 36169
key Escape
key Ctrl+End
type one
key Return
type two
key Return
type three
double bar59433/button36125 38 8
until-menu 10000
screen $shots/ide_find_undo_list.png
key Escape
answer dialog 4306 cancel shot $shots/ide_find_options_display.png
command 36120
answer dialog 4306 select 12320 1 cancel shot $shots/ide_find_options_display2.png
command 36120
answer dialog 4309 set 4430 average set 4441 mean check 4432 1 check 4436 1 4440 shot $shots/ide_find_replace.png cancel
command 36128
command 36127
until-open 10000 dialog4308
dialog 4308 2
until-closed 10000 dialog4308
type after_find
until 10000 after_find
command 36146
until-open 10000 dialog4310
dialog 4310 2
until-closed 10000 dialog4310
type after_files
until 10000 after_files
answer message no
quit
EOF
run find 0 main.c
shot_ok ide_find_replace.png
shot_ok ide_find_box.png ide_find_bookmarks.png ide_find_undo_list.png ide_find_options_display.png \
  ide_find_options_display2.png

profile "$manager"
printf '%s\n' "until 30000 1 : 1" "until-closed 30000 splash" "command 36169" "until-focus 10000 find_box" "type average" \
  "key Return" "shot $shots/ide_find_box_japanese.png" "command 36132" "until-open 30000 dialog4307" "screen $shots/ide_find_bookmarks_japanese.png" \
  "quit" > japanese.txt
LUMLANG=SJIS run japanese 0 main.c
shot_ok ide_find_box_japanese.png ide_find_bookmarks_japanese.png

# A Wv513f3 session on a program of its own; its source window is
# searched through the find box.
cp "$src/../../../debugger/engine/commands/tests/programs/main_road.asm" .
"$bin/qasm513s" -g -cpu KQ51242 main_road.asm > road_asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > road_lnk.out 2>&1 || {
  echo "the session's program did not build"; cat road_asm.out road_lnk.out; exit 1; }
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Window]\r\nFlag=Enable\r\n' > ide.sup
profile "$ide_manager"
export M513_STAND_IN_MANAGER="project=smoke;setup=$work/ide.sup;target=$work/main_road.abs;mcu=KQ51242;project_dir=$work;UviManDLLCheckCPUInfoVersion=1"
printf '%s\n' "until-closed 30000 splash" "command 35573" "until 30000 SIM" "command 35575" "until 30000 IP=H'FF8000" \
  "command 36169" "until-focus 10000 find_box" "type tab" "key Return" "key Return" "screen $shots/ide_find_debugger_source.png" "quit" > debug.txt
run debug 0
shot_ok ide_find_debugger_source.png
unset M513_STAND_IN_MANAGER
exit "$fail"
