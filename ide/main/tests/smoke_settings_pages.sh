# Sourced by smoke.sh: the MCU page of the project settings dialog on a
# copy of the C example. The page as it opens (settings-mcu.png); the
# target MCU changed from KQ51242 to KQ51247A, the reset question and the
# question about the linker's areas answered, OK; the main window right
# after (settings-mcu-closed.png: its status bar names the new chip); then
# a Make from the build toolbar. The option files name the new chip alone, the linker's
# carry the new chip's ROM and RAM areas (KQ51247A's ROM begins at
# 0xFF0000, KQ51242's at 0xFF8000) and the module is made. Once more in
# Japanese, the pictures only.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail; the C example in
# $work/c.

settings_mcu() {  # settings_mcu SUFFIX
  local sfx=$1 dir=$work/mcu$1
  rm -rf "$dir" && cp -r "$work/c" "$dir" && rm -f "$dir/Debug/ABS/app.abs"
  cat > "settings_mcu$sfx.txt" << EOF
until 30000 "app.prj"
until-closed 30000 splash
answer dialog 5284 select 12320 1 shot $shots/settings-mcu$sfx.png select 6103 1 shot $shots/settings-mcu-changed$sfx.png ok
answer message ok
answer message yes
command 33330
until-closed 30000 dialog5284
shot $shots/settings-mcu-closed$sfx.png
command 36610
until 120000 $(summary_text "$sfx")
shot $shots/settings-mcu-make$sfx.png
answer message no
quit
EOF
  run "settings_mcu$sfx" 0 "$dir/app.wsp"
  shot_ok "settings-mcu$sfx.png" "settings-mcu-changed$sfx.png" "settings-mcu-closed$sfx.png" "settings-mcu-make$sfx.png"
}

settings_mcu ""
opts=$(find "$work/mcu" -name '*.op[a-z]' 2> /dev/null)
if [ -z "$opts" ] || grep -l KQ51242 $opts > /dev/null || ! grep -l KQ51247A $opts > /dev/null; then
  echo "the option files do not name the new chip alone"
  grep -H . $opts
  fail=1
fi
grep -q -e '-ro _INROM01=0xFF0000/0xFFFFFF' $opts && grep -q -e '-ra _INRAM01=0x000100/0x0008FF' $opts ||
  { echo "the linker's areas are not the new chip's"; fail=1; }
[ -f "$work/mcu/Debug/ABS/app.abs" ] || { echo "the Make after the chip change wrote no module"; cat settings_mcu.out; fail=1; }
LUMLANG=SJIS settings_mcu _ja
