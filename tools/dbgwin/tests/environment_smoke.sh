#!/usr/bin/env bash
# The debug-environment sheet under an Xvfb of its own, leaving PNGs in
# the screenshot folder: on the scripted emulator as model 328, the sheet
# on its first page (execution, with every group of the emulator) and on
# the step page, the monitoring page with its real-time controls and the
# colour dialog with the real-time memory rows; on Wv513f3 the radix page, the tab width changed to 4
# and seen again by the next opening, the error-output page and the
# directory page with a directory added, the port sheet with two input
# ports added and the interrupt dialog with an interval interrupt (both
# kept in the set-up file); the
# execution page once more with the Japanese texts. Then Wd513e2 over the
# stand-in emulator: the execution page, the emulation page, the debug-area
# page with bank 12 set (and kept in the set-up file the session writes)
# and the real-time-area page, the debug-area page once more in Japanese.
#
#   environment_smoke.sh DBGWIN BIN_DIR SOURCE_DIR SHOT_DIR SCRIPTED_EMULATOR FAKEICE
set -u
dbgwin=$1 bin=$2 src=$3 shots=$4 scripted=$5 fakeice=$6
. "$(dirname "$0")/xvfb_session.sh"

printf 'WvdiEnvGetMonitorID 328\nWvdiEnvGetChip 64\n' > emu.script
cat > emulator.txt << SCRIPT
answer dialog 2262 shot $shots/dbgwin_env_go.png cancel
command 35707
until-closed 30000
answer dialog 2262 shot $shots/dbgwin_env_step.png cancel
command 35713
until-closed 30000
answer dialog 2262 shot $shots/dbgwin_env_monitoring.png cancel
command 35719
until-closed 30000
answer dialog 2252 shot $shots/dbgwin_env_colours.png cancel
command 35732
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/emu.script" run emulator 0 --answer yes "$scripted"
shot_ok dbgwin_env_go.png dbgwin_env_step.png dbgwin_env_monitoring.png dbgwin_env_colours.png

printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n' > sim.sup
cat > simulator.txt << SCRIPT
answer dialog 2262 shot $shots/dbgwin_env_radix.png cancel
command 35715
until-closed 30000
answer dialog 2262 select 3755 0 ok
command 35721
until-closed 30000
answer dialog 2262 shot $shots/dbgwin_env_tab.png cancel
command 35721
until-closed 30000
answer dialog 2262 shot $shots/dbgwin_env_error.png cancel
command 35722
until-closed 30000
answer dialog 2262 set 3748 "/src/extra" 3752 shot $shots/dbgwin_env_directories.png cancel
command 35720
until-closed 30000
answer dialog 2257 set 3601 "H'20" 3606 set 3601 "H'22" check 3609 1 3609 select 3611 1 3606 shot $shots/dbgwin_ports_input.png cancel
command 35704
until-closed 30000
answer dialog 2248 select 3523 1 set 3525 "1000" 3526 shot $shots/dbgwin_interrupts.png 3531
command 35706
quit
SCRIPT
run simulator 0 --answer yes --setup "$work/sim.sup" Wv513f3 -c "SET MAP /READ /WRITE 0..FF"
shot_ok dbgwin_env_radix.png dbgwin_env_tab.png dbgwin_env_error.png dbgwin_env_directories.png dbgwin_ports_input.png \
  dbgwin_interrupts.png
grep -q "^InputPort1=000022 " sim.sup || { echo "the set-up file kept no second input port"; cat sim.sup; fail=1; }
grep -q "^Interrupt0=0 2 1000" sim.sup || { echo "the set-up file kept no interval interrupt"; cat sim.sup; fail=1; }
grep -q "^TabSize=4" sim.sup || { echo "the set-up file kept no tab width 4"; cat sim.sup; fail=1; }

cat > japanese.txt << SCRIPT
answer dialog 2262 shot $shots/dbgwin_env_go_sjis.png cancel
command 35707
quit
SCRIPT
LUMLANG=SJIS M513_SCRIPTED_EMULATOR="$work/emu.script" run japanese 0 --answer yes "$scripted"
shot_ok dbgwin_env_go_sjis.png

# The stand-in emulator as model 328 over the fast simulator, reached by
# TCP; its first line is its address.
ice=
stop_ice() {
  end_job "$ice"
  ice=
}
trap 'stop_ice; cleanup' EXIT
start_ice() {
  fakeice_start tcp --model e2 --sim "$bin/Wv513f3.so" --idle 120000 || exit 1
  # A later session keeps the set-up file the last one wrote, with the
  # new stand-in's address.
  if [ -f ice.sup ]; then
    sed -i "s/^Communication=LAN .*/Communication=LAN $(head -1 ice.addr)\r/" ice.sup
  else
    printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e2\r\nMonitor Load=0\r\nMcu Name=KQ51339\r\nMonitor Combination Version=10100\r\n[Device]\r\nCommunication=LAN %s\r\n' \
      "$(head -1 ice.addr)" > ice.sup
  fi
}
start_ice
cat > stand_in.txt << SCRIPT
answer dialog 2262 shot $shots/dbgwin_env_go_e2.png cancel
command 35711
until-closed 30000
answer dialog 2262 shot $shots/dbgwin_env_emulation_e2.png cancel
command 35709
until-closed 30000
answer dialog 2262 select 3719 1 set 3714 "H'12" 3717 shot $shots/dbgwin_env_debug_area_e2.png ok
command 35708
until-closed 30000
answer dialog 2262 set 3893 "123456" 3894 shot $shots/dbgwin_env_realtime_area_e2.png cancel
command 35743
quit
SCRIPT
run stand_in 0 --answer yes --setup "$work/ice.sup" --mcu KQ51339 Wd513e2
stop_ice
shot_ok dbgwin_env_go_e2.png dbgwin_env_emulation_e2.png dbgwin_env_debug_area_e2.png dbgwin_env_realtime_area_e2.png
grep -q "^DebugArea4=100000 1FFFFF 4" ice.sup || { echo "the set-up file kept no debug area at 100000"; cat ice.sup; fail=1; }

start_ice
# The next session shows the area the last one set, in Japanese.
cat > stand_in_sjis.txt << SCRIPT
answer dialog 2262 select 3719 1 shot $shots/dbgwin_env_debug_area_e2_sjis.png cancel
command 35708
quit
SCRIPT
LUMLANG=SJIS run stand_in_sjis 0 --answer yes --setup "$work/ice.sup" --mcu KQ51339 Wd513e2
stop_ice
shot_ok dbgwin_env_debug_area_e2_sjis.png

exit "$fail"
