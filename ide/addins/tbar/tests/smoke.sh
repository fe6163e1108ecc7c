#!/usr/bin/env bash
# The custom bar in Hq513s as a person sees it, under an Xvfb of its own:
# a Wv513f3 session on a program assembled and linked here, whose set-up
# file still carries the older custom bar section (a batch entry, a menu
# entry and a tool entry), taken over as debugging starts; the batch
# button pressed runs the two-command batch file in the session, the
# command window showing it. Then the View menu with the custom bar's
# pop-up, in English and in Japanese; Project > External I/F DLL > Setup
# with the sample peripheral chosen; the version dialog listing the
# stand-in configurator the bridge loaded.
#
#   smoke.sh HQ513S BIN_DIR STAND_INS SOURCE_DIR SHOT_DIR SAMPLE_PERIPHERAL CONFIGURATOR
set -u
hq=$1 bin=$2 stand_ins=$3 src=$4 shots=$5 sample=$6 rconfig=$7
program=$hq smoke=tbar_smoke screen=1280x900
. "$src/../../../../tests/xvfb_session.sh"
unset LUMLANG
cd "$work" || exit 1
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/meridax513.reg"
mkdir -p "$(dirname "$store")"

cp "$src/../../../../debugger/engine/commands/tests/programs/main_road.asm" .
"$bin/qasm513s" -g -cpu KQ51242 main_road.asm > asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > lnk.out 2>&1 || {
  echo "the program did not build"; cat asm.out lnk.out; exit 1; }
printf 'DISASSEMBLE start\r\nDUMP H'"'"'200\r\n' > init.prc
setup() {
  printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Window]\r\nFlag=Enable\r\n'
  printf 'Layer0=1004,\r\nLayer1=1007,\r\nMemory Address=H'"'"'000200\r\n'
  printf 'MemorySize=640 0 1200 300\r\nCommandSize=0 0 630 560\r\n'
  printf '[Custombar]\r\nNumber1=1\r\nPRCFileName1=%s\r\nParameter1=10,20\r\n' "$work/init.prc"
  printf 'Number2=2\r\nKind2=1\r\nPRCFileName2=PrjBuild\r\nExplain2=Build the project\r\n'
  printf 'Number3=3\r\nKind3=2\r\nExplain3=Lint\r\n'
}
cat > "$store" << EOF
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\Common]
"PathName"="$bin/UxCmn.so"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\Debugger]
"PathName"="$bin/UxD513.so"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\Manager]
"PathName"="$stand_ins/hq_manager.so"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\Custbar]
"PathName"="$bin/UxTBAR.so"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\IODef]
"PathName"="$bin/UxIODef.so"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\EasyCODE]
"PathName"="$bin/UxEc632.so"
"DebugEditor"="$bin/ecpeer"
"CommandOptions"="--script $work/ec.script"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\OsManager]
"PathName"="$bin/UxOsM513.so"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\RConfig]
"PathName"="$rconfig"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\EXT_Interface]
"PathName"="$sample"
"Flag"=dword:00000000
EOF
export M513_STAND_IN_MANAGER="project=smoke;setup=$work/ide.sup;target=$work/main_road.abs;mcu=KQ51242;project_dir=$work;UviManDLLCheckCPUInfoVersion=1"

# Start debugging (the old section taken over), load the program, press
# button 1.
setup > ide.sup
cat > session.txt << EOF
until-closed 30000 splash
command 35573
until 30000 SIM
command 35575
until 30000 IP=H'FF8000
command 12535
until 30000 0002F0
screen $shots/tbar_batch_run.png
answer dialog 12503 cancel shot $shots/tbar_settings.png
command 12591
quit
EOF
run session 0
shot_ok tbar_batch_run.png tbar_settings.png
# Debugging ended: the old section is gone from the set-up file, the rest
# of it kept.
grep -q Custombar ide.sup && { echo "the old custom bar section was not deleted"; fail=1; }
grep -q 'Layer1=1007' ide.sup || { echo "the set-up file lost its windows"; cat ide.sup; fail=1; }

# The View menu with the custom bar's pop-up open.
for lang in en ja; do
  setup > ide.sup
  cat > "menu_$lang.txt" << EOF
until-closed 30000 splash
command 35573
until 30000 SIM
menu 2/26
until-menu 10000
screen $shots/tbar_view_menu_$lang.png
menu close
answer dialog 12503 cancel shot $shots/tbar_settings_$lang.png
command 12591
quit
EOF
  if [ "$lang" = ja ]; then LUMLANG=SJIS run "menu_$lang" 0; else run "menu_$lang" 0; fi
  shot_ok "tbar_view_menu_$lang.png" "tbar_settings_$lang.png"
done
# The external I/O dialog on the sample peripheral.
cat > iodef.txt << EOF
answer dialog 130 cancel shot $shots/iodef_setup.png
command 41472
quit
EOF
run iodef 0
shot_ok iodef_setup.png
# Project > EasyCODE > Option... with the stand-in editor set.
cat > easycode.txt << EOF
answer dialog 1000 cancel shot $shots/easycode_option.png
command 40962
quit
EOF
run easycode 0
shot_ok easycode_option.png
# The version dialog with the configurator's lines.
export RCFSTUB_ABOUT="Kernel  : VANTOS/513 stand-in|Config  : sample.cfg"
cat > about.txt << EOF
answer dialog 1200 ok shot $shots/addins_about.png
command 33607
quit
EOF
run about 0
shot_ok addins_about.png
# The same report as text: the bridge's lines of the configurator.
"$bin/hqrun" --about > about_report.txt 2>&1
for line in " RConfig" " Product name : Stand-in Configurator" " Version      : V01L09" \
    "Kernel  : VANTOS/513 stand-in"; do
  grep -qxF -- "$line" about_report.txt || { echo "the version report lacks: $line"; cat about_report.txt; fail=1; }
done
cp about_report.txt "$shots/addins_about_report.txt"
exit "$fail"
