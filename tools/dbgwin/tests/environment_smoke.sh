#!/usr/bin/env bash
# The debug-environment sheet under an Xvfb of its own, leaving PNGs in
# the screenshot folder: on the scripted emulator as model 328, the sheet
# on its first page (execution, with every group of the emulator) and on
# the step page, the monitoring page with its real-time controls and the
# colour dialog with the real-time memory rows; on Wv513f3 the radix page, the tab width changed to 4
# and seen again by the next opening, the error-output page and the
# directory page with a directory added; the
# execution page once more with the Japanese texts.
#
#   environment_smoke.sh DBGWIN BIN_DIR SOURCE_DIR SHOT_DIR SCRIPTED_EMULATOR
set -u
dbgwin=$1 bin=$2 src=$3 shots=$4 scripted=$5
. "$(dirname "$0")/xvfb_session.sh"

printf 'WvdiEnvGetMonitorID 328\nWvdiEnvGetChip 64\n' > emu.script
cat > emulator.txt << SCRIPT
wait 300
answer dialog 2262 shot $shots/dbgwin_env_go.png cancel
command 35707
wait 200
answer dialog 2262 shot $shots/dbgwin_env_step.png cancel
command 35713
wait 200
answer dialog 2262 shot $shots/dbgwin_env_monitoring.png cancel
command 35719
wait 200
answer dialog 2252 shot $shots/dbgwin_env_colours.png cancel
command 35732
wait 200
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/emu.script" run emulator 0 --answer yes "$scripted"
shot_ok dbgwin_env_go.png dbgwin_env_step.png dbgwin_env_monitoring.png dbgwin_env_colours.png

printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n' > sim.sup
cat > simulator.txt << SCRIPT
wait 300
answer dialog 2262 shot $shots/dbgwin_env_radix.png cancel
command 35715
wait 200
answer dialog 2262 select 3755 0 ok
command 35721
wait 200
answer dialog 2262 shot $shots/dbgwin_env_tab.png cancel
command 35721
wait 200
answer dialog 2262 shot $shots/dbgwin_env_error.png cancel
command 35722
wait 200
answer dialog 2262 set 3748 "/src/extra" 3752 shot $shots/dbgwin_env_directories.png cancel
command 35720
wait 200
quit
SCRIPT
run simulator 0 --answer yes --setup "$work/sim.sup" Wv513f3
shot_ok dbgwin_env_radix.png dbgwin_env_tab.png dbgwin_env_error.png dbgwin_env_directories.png
grep -q "^TabSize=4" sim.sup || { echo "the set-up file kept no tab width 4"; cat sim.sup; fail=1; }

cat > japanese.txt << SCRIPT
wait 300
answer dialog 2262 shot $shots/dbgwin_env_go_sjis.png cancel
command 35707
wait 200
quit
SCRIPT
LUMLANG=SJIS M513_SCRIPTED_EMULATOR="$work/emu.script" run japanese 0 --answer yes "$scripted"
shot_ok dbgwin_env_go_sjis.png

exit "$fail"
