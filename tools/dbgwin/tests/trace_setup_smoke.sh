#!/usr/bin/env bash
# The trace set-up sheet under an Xvfb of its own, leaving PNGs in the
# screenshot folder: Wd513e2 over the stand-in emulator with the FPGA bit,
# its trigger page with a data-watch, a code and a data trigger set (once
# more with the Japanese texts); on the scripted emulator as model 336 the
# adapter emulators' trigger page with two code entries and a data entry,
# both lists; as model 328 with the FPGA bit in the multi trace, the
# multi-trace delay page.
#
#   trace_setup_smoke.sh DBGWIN BIN_DIR SHOT_DIR SCRIPTED_EMULATOR FAKEICE
set -u
dbgwin=$1 bin=$2 shots=$3 scripted=$4 fakeice=$5
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/xvfb_session.sh"

# The stand-in ends with its link: one for each run.
probe_run() {  # probe_run NAME
  local name=$1
  shift
  local ice
  fakeice_start tcp --model e2 --sim "$bin/Wv513f3.so" --idle 60000 --fpga 1
  printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e2\r\nMonitor Load=0\r\nMcu Name=KQ51339\r\nMonitor Combination Version=10100\r\n[Device]\r\nCommunication=LAN %s\r\n' \
    "$(head -1 ice.addr)" > e2.sup
  run "$name" 0 --answer yes --mcu KQ51339 --setup "$work/e2.sup" Wd513e2
  signal_job TERM "$ice"
  wait "$ice" 2> /dev/null
}
cat > trigger.txt << SCRIPT
answer dialog 2296 select 4094 2 set 4092 "H'F020" 4099 select 4094 0 set 4092 "H'F000" 4099 select 4094 1 set 4092 "H'E010" 4099 shot $shots/dbgwin_trace_trigger_328.png cancel
command 35457
quit
SCRIPT
probe_run trigger
sed "s/dbgwin_trace_trigger_328.png/dbgwin_trace_trigger_328_sjis.png/" trigger.txt > trigger_sjis.txt
LUMLANG=SJIS
export LUMLANG
probe_run trigger_sjis
unset LUMLANG
shot_ok dbgwin_trace_trigger_328.png dbgwin_trace_trigger_328_sjis.png

# Model 336 from a tool root of its own, with the boot-ROM image it loads
# at its start.
printf 'WvdiEnvGetMonitorID 336\nWvdiEnvGetChip 80\nWvdi16EvtGetCodeMaxNumber 4\nWvdi16EvtGetDataEventMaxNumber 4\nWvdi16EvtRead 3\nWvdi16EvtReadDataEvent 3\n' > emu336.script
mkdir -p emu/lib/513/BootROM && cp "$scripted" emu/ &&
  printf 'S00B0000424F4F5420563031E9\n' > emu/lib/513/BootROM/KQ5F782_0000_E.mhx
printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=scripted_emulator.so\r\nMonitor Load=0\r\nMonitor Combination Version=10100\r\nMcu Name=KQ5F782\r\n[Device]\r\nCommunication=USB\r\n' > emu336.sup
cat > adapter.txt << SCRIPT
answer dialog 2296 set 4092 "H'F000" 4099 set 4092 "H'F100" select 4096 1 4099 select 4094 1 set 4092 "H'E000" 4099 shot $shots/dbgwin_trace_trigger_336.png select 4094 0 shot $shots/dbgwin_trace_trigger_336_code.png cancel
command 35457
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/emu336.script" run adapter 0 --answer no --mcu KQ5F782 --setup "$work/emu336.sup" \
  "$work/emu/$(basename "$scripted")"
shot_ok dbgwin_trace_trigger_336.png dbgwin_trace_trigger_336_code.png

# Model 328 with the FPGA bit in the multi trace: the sheet opens on the
# multi-trace settings; its third page is the delay page.
printf 'WvdiEnvGetMonitorID 328\nWvdi16EnvReadFPGAInfo 1\nWvdiEnvGetChip 64\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtRead 3\nWvdi16EvtReadMode 0 0=1\n' \
  > multi.script
cat > multi.txt << SCRIPT
answer dialog 2296 select 12320 2 select 4263 0 set 4255 "100" set 4412 "20" shot $shots/dbgwin_trace_multi_delay.png cancel
command 35465
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/multi.script" run multi 0 --answer yes "$scripted"
shot_ok dbgwin_trace_multi_delay.png

# The same emulator in the single trace: the delay page is the sheet's
# last, with its picture of the trace going on after the trigger.
printf 'WvdiEnvGetMonitorID 328\nWvdi16EnvReadFPGAInfo 1\nWvdiEnvGetChip 64\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtRead 3\nWvdi16EvtReadMode 0 0=0\n' \
  > single.script
cat > single.txt << SCRIPT
answer dialog 2296 select 12320 3 set 4412 "200" shot $shots/dbgwin_trace_delay.png cancel
command 35444
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/single.script" run single 0 --answer yes "$scripted"
shot_ok dbgwin_trace_delay.png

# The trace window after a few steps of a program: on Wv513f3 in the
# instruction and source kinds with the time measurement's reference
# frame and a search hit, with the search sheet beside it; on Wd513e2
# over the stand-in (which frames every instruction a run executes) in
# the cycle kind with the time measurement's reference frame and its tip
# over a line, and in the instruction kind.
"$bin/qasm513s" -g -cpu KQ51242 "$here/../../../debugger/engine/commands/tests/programs/main_road.asm" \
  > asm.out 2>&1 && "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > lnk.out 2>&1 || {
  echo "the program did not build"; cat asm.out lnk.out; exit 1; }
cat > trace_sim.txt << SCRIPT
shot $shots/dbgwin_trace_window_instruction.png
command 35443
shot $shots/dbgwin_trace_window_source.png
command 35441
command 35534
command 35445
dialog 2238 set 3380 "H'FF8006" 3385
screen $shots/dbgwin_trace_window_search.png
quit
SCRIPT
run trace_sim 0 --answer yes --mcu KQ51242 Wv513f3 -c "LOAD main_road.abs" \
  -c "SET MAP /READ /WRITE 200..2FF" -c "ENABLE TRACE" -c "STEP 12" -c ".window 1009"
shot_ok dbgwin_trace_window_instruction.png dbgwin_trace_window_source.png dbgwin_trace_window_search.png

probe_trace() {
  local ice
  fakeice_start tcp --model e2 --sim "$bin/Wv513f3.so" --idle 60000
  printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e2\r\nMonitor Load=0\r\nMcu Name=KQ51242\r\nMonitor Combination Version=10100\r\n[Device]\r\nCommunication=LAN %s\r\n' \
    "$(head -1 ice.addr)" > e2trace.sup
  run "$@" --answer yes --mcu KQ51242 --setup "$work/e2trace.sup" Wd513e2 -c "LOAD main_road.abs" \
    -c "SET BREAK FF800C" -c "GO" -c "GO" -c "GO" -c ".window 1009"
  signal_job TERM "$ice"
  wait "$ice" 2> /dev/null
}
cat > trace_e2.txt << SCRIPT
command 35442
command 35534
shot $shots/dbgwin_trace_window_e2_cycle.png
hover trace_grid 160 20
screen $shots/dbgwin_trace_window_e2_tip.png
command 35441
shot $shots/dbgwin_trace_window_e2_instruction.png
quit
SCRIPT
probe_trace trace_e2 0
sed 's/\.png/_sjis.png/' trace_e2.txt > trace_e2_sjis.txt
LUMLANG=SJIS
export LUMLANG
probe_trace trace_e2_sjis 0
unset LUMLANG
shot_ok dbgwin_trace_window_e2_cycle.png dbgwin_trace_window_e2_tip.png dbgwin_trace_window_e2_instruction.png \
  dbgwin_trace_window_e2_cycle_sjis.png dbgwin_trace_window_e2_tip_sjis.png dbgwin_trace_window_e2_instruction_sjis.png

exit "$fail"
