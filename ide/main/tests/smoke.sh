#!/usr/bin/env bash
# Hq513s as a person sees it, under an Xvfb of its own, leaving PNGs in the
# screenshot folder: the first start on a fresh profile (it registers the
# modules installed beside it, the debugger's menus in the bar, "Started"),
# the same in Japanese, the C example made from the manager's build
# toolbar, and the debugger module's command, memory and
# source windows in the IDE's work area on a Wv513f3 session whose set-up
# file, program and chip the tests' stand-in manager names; the slots of
# that configuration as hqrun lists them; a switch the IDE does not know.
# The roads of its sourced scripts follow.
#
#   smoke.sh HQ513S HQRUN BIN_DIR STAND_INS SOURCE_DIR SHOT_DIR [PART]
#
# PART runs one share of them after the first start (each share a test of
# its own, so that they run side by side): start (the default), roads,
# settings, project, debug or zipc; all runs every one.
set -u
hq=$1 hqrun=$2 bin=$3 stand_ins=$4 src=$5 shots=$6 part=${7:-start}
case $part in
  start | roads | settings | project | debug | zipc | all) ;;
  *) echo "smoke.sh: no part $part"; exit 2 ;;
esac
# part NAME: whether this run takes the share NAME.
part() { [ "$part" = all ] || [ "$part" = "$1" ]; }
program=$hq smoke=hq513s_smoke screen=1280x900
. "$src/../../../tests/xvfb_session.sh"
unset LUMLANG
cd "$work" || exit 1
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/meridax513.reg"

# The build's summary as the output window shows it in the language of a
# run's suffix (none: English, _ja: Japanese): any summary, or the one of
# a build without errors.
summary_text() { if [ -n "$1" ]; then echo "検出されま"; else echo "were detected."; fi; }
no_errors_text() { if [ -n "$1" ]; then echo "ｴﾗｰは検出されませんでした。"; else echo "No errors were detected."; fi; }

# The first start: nothing registered yet. Every share makes it, and the
# C example's project below; only the start share keeps their pictures
# (the shares run at once and must not write one file).
first_shots=$shots
part start || first_shots=$work
printf 'until 30000 Started\nshot %s\nquit\n' "$first_shots/hq513s_first_run.png" > first.txt
run first 0
part start && shot_ok hq513s_first_run.png
for m in UxCmn.so UxM513.so UxD513.so; do
  grep -q "$bin/$m" "$store" || { echo "the first start did not register $m"; cat "$store"; fail=1; }
done

# The same modules in Japanese.
if part start; then
  printf 'until 30000 起動しました\nshot %s\nquit\n' "$shots/hq513s_japanese.png" > japanese.txt
  LUMLANG=SJIS run japanese 0
  shot_ok hq513s_japanese.png
fi

# The C example as a project of the manager module, made with prjrun and
# opened in the IDE, then made from the build toolbar: the project bar
# names the project and its configuration, the output window shows the
# banner, the tools' lines and the summary.
root=$(dirname "$bin")
mkdir -p c && cp "$src/../../../examples/c/"{main.c,filter.c,filter.h,stack.asm} c/ && (
  cd c && "$bin/prjrun" new app.prj --chip KQ51242 &&
    "$bin/prjrun" add app.prj "$root/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm &&
    "$bin/prjrun" options app.prj linker --other "-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start"
) > prj.out 2>&1 || { echo "the C example's project was not made"; cat prj.out; fail=1; }
printf 'until 30000 "app.prj"\nuntil-closed 30000 splash\ncommand 36610\nuntil 120000 No errors were detected.\nshot %s\nanswer message no\nquit\n' "$first_shots/hq513s_make.png" > make.txt
run make 0 "$work/c/app.wsp"
part start && shot_ok hq513s_make.png
[ -f c/Debug/ABS/app.abs ] || { echo "the Make from the build toolbar wrote no module"; cat make.out; fail=1; }

if part start; then

# The project page of that workspace given on the command line: the
# workspace, the project in bold with its folders and members, each with
# the picture of its kind.
printf 'until 30000 "app.prj"\nuntil-closed 30000 splash\nshot %s\nquit\n' "$shots/prj-tree.png" > tree.txt
run tree 0 "$work/c/app.wsp"
shot_ok prj-tree.png
# New workspace from the File menu's command: the manager's new sheet,
# filled as a person types it, creates the project in a folder it makes.
printf 'answer dialog 5206 set 5456 smk set 5455 %s ok shot %s\ncommand 33002\nuntil 30000 "smk.prj"\nuntil-closed 30000 splash\nshot %s\nanswer message yes\nquit\n' \
  "$work/new/two/smk" "$shots/hq513s_new_sheet.png" "$shots/hq513s_new_project.png" > newprj.txt
run newprj 0
shot_ok hq513s_new_sheet.png hq513s_new_project.png
[ -f new/two/smk/smk.prj ] || { echo "the new sheet made no project"; ls -R new 2>&1; cat newprj.out; fail=1; }
# Without a display the same command's sheet is answered by the console: Cancel.
"$hqrun" --cmd 33002 > hq_new.out 2>&1 || { echo "hqrun --cmd 33002 failed"; cat hq_new.out; fail=1; }
fi
if part roads; then
  . "$src/smoke_project_road.sh"
  . "$src/smoke_environment.sh"
  . "$src/smoke_settings.sh"
fi
if part settings; then
  . "$src/smoke_settings_cnv.sh"
  . "$src/smoke_settings_dbg.sh"
  . "$src/smoke_settings_cpl.sh"
  . "$src/smoke_settings_asm.sh"
  . "$src/smoke_chip_sheets.sh"
  . "$src/smoke_settings_lnk.sh"
fi
if part project; then
  . "$src/smoke_properties.sh"
  . "$src/smoke_custom_build.sh"
  . "$src/smoke_tools.sh"
  . "$src/smoke_tree_props.sh"
  . "$src/smoke_tree_setup.sh"
  . "$src/smoke_languages.sh"
fi

# The modules of the debug sessions below: the stand-in manager in slot 1.
stand_in_manager_store() {
  cat > "$store" << EOF
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\Common]
"PathName"="$bin/UxCmn.so"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\Debugger]
"PathName"="$bin/UxD513.so"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\Manager]
"PathName"="$stand_ins/hq_manager.so"
EOF
}

if part debug; then

# A debug session inside the IDE: the stand-in manager in slot 1 names the
# set-up file (which lists the three windows and where they stand), the
# program and its chip.
cp "$src/../../../debugger/engine/commands/tests/programs/main_road.asm" .
"$bin/qasm513s" -g -cpu KQ51242 main_road.asm > asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > lnk.out 2>&1 || {
  echo "the program did not build"; cat asm.out lnk.out; exit 1; }
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Window]\r\nFlag=Enable\r\n' > ide.sup
printf 'Layer0=1004,\r\nLayer1=1007,\r\nLayer2=2000,main_road.asm\r\nMemory Address=H'"'"'000200\r\n' >> ide.sup
printf 'MemorySize=610 0 1200 330\r\nCommandSize=610 340 1200 700\r\nSourceSize=0 0 600 700\r\n' >> ide.sup
printf 'Source0Name=main_road.asm\r\nSource0Size=0 0 600 700\r\nSource0Line=5\r\nSource0Mode=2\r\n' >> ide.sup
stand_in_manager_store
export M513_STAND_IN_MANAGER="project=smoke;setup=$work/ide.sup;target=$work/main_road.abs;mcu=KQ51242;project_dir=$work;UviManDLLCheckCPUInfoVersion=1"
# Start debugging, then load the target file (the debugger's own commands).
# Then the source window's pop-up menu of a right click in its text.
printf 'until-closed 30000 splash\ncommand 35573\nuntil 30000 DEBUG\ncommand 35575\nuntil 30000 IP=H'"'"'FF8000\nshot %s\nright source_pane 136 169\nuntil-menu 10000\nscreen %s\nkey Escape\nquit\n' \
  "$shots/hq513s_debug_windows.png" "$shots/hq513s_source_menu.png" > session.txt
run session 0
shot_ok hq513s_debug_windows.png hq513s_source_menu.png
"$hqrun" --slots > "$shots/hq513s_slots.txt" 2>&1 || { echo "hqrun --slots failed"; cat "$shots/hq513s_slots.txt"; fail=1; }
grep -q "^slot 6: Debugger $bin/UxD513.so 30.14.0.0 loaded$" "$shots/hq513s_slots.txt" ||
  { echo "the debugger module is not in slot 6"; cat "$shots/hq513s_slots.txt"; fail=1; }
unset M513_STAND_IN_MANAGER

# The same session from the menus, in English and in Japanese: the splash
# over the starting window, the File menu with its recent files, the Edit
# menu greyed and enabled with the debugger's windows open, the key
# definition dialog on the Project kind, the key list and the version
# dialog listing the modules with their versions.
cat >> "$store" << EOF

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\Debugger\\File]
"MRU Source File0"="$work/startup.asm"
"MRU Source File1"="$work/vectors.asm"
"MRU Source File2"="$work/main_road.asm"
EOF
export M513_STAND_IN_MANAGER="project=smoke;setup=$work/ide.sup;target=$work/main_road.abs;mcu=KQ51242;project_dir=$work;UviManDLLCheckCPUInfoVersion=1"
for lang in en ja; do
  cat > "menus_$lang.txt" << EOF
screen $shots/hq513s_splash_$lang.png
until-closed 30000 splash
command 35573
until 30000 DEBUG
command 35575
until 30000 IP=H'FF8000
menu 0/12
until-menu 10000 startup.asm
screen $shots/hq513s_file_menu_$lang.png
menu close
menu 1
until-menu 10000
screen $shots/hq513s_edit_menu_$lang.png
menu close
answer dialog 1330 select 1551 3 cancel shot $shots/hq513s_keys_$lang.png
command 33409
answer dialog 1331 cancel shot $shots/hq513s_key_list_$lang.png
command 33411
answer dialog 1200 ok shot $shots/hq513s_about_$lang.png
command 33607
texts $work/session_texts_$lang.txt
command 35421
answer dialog 2021 drop 2567 texts $work/jump_texts_$lang.txt screen $shots/hq513s_jump_formats_$lang.png cancel
command 33130
menu 4
until-menu 10000
screen $shots/hq513s_debug_menu_$lang.png
menu close
quit
EOF
  if [ "$lang" = ja ]; then LUMLANG=SJIS run "menus_$lang" 0; else run "menus_$lang" 0; fi
  shot_ok "hq513s_splash_$lang.png" "hq513s_file_menu_$lang.png" "hq513s_edit_menu_$lang.png" \
    "hq513s_keys_$lang.png" "hq513s_key_list_$lang.png" "hq513s_about_$lang.png" \
    "hq513s_jump_formats_$lang.png" "hq513s_debug_menu_$lang.png"
  texts_ok "session_texts_$lang.txt" "jump_texts_$lang.txt"
done
unset M513_STAND_IN_MANAGER
fi

# The ZIPC link on a Wv513f3 session of a C and an assembler module: two
# stand-in emulators are offered by the Connect dialog, the first takes
# the link and plays its script (a source break, a run to it, a variable,
# memory read, written and read back, the source list, a refused request,
# the tool's own refusal), the About box after the version answer, the
# option sheet and the output window; the stand-in trace window keeps the
# access library's binding lines. The connected emulator's transcript is
# compared whole.
if part zipc; then
  part debug || stand_in_manager_store
  zipc_src="$src/../../addins/zipc/tests/e2e"
  . "$zipc_src/session.sh"
fi

part debug && { bash "$src/smoke_setup_road.sh" "$hq" "$hqrun" "$bin" "$src" "$shots" || fail=1; }
# A switch the IDE does not know stops the start with its message.
if part start; then
  printf 'answer message ok\nquit\n' > bad.txt
  run bad 1 -x
  "$hqrun" -x > bad_hqrun.out 2> bad_hqrun.err
  status=$?
  [ "$status" -eq 1 ] && grep -qx '\*\*\* E4002S: Command qualifier error. "-x"' bad_hqrun.err ||
    { echo "hqrun -x: status $status"; cat bad_hqrun.out bad_hqrun.err; fail=1; }
fi

exit "$fail"
