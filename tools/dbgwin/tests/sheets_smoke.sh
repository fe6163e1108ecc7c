#!/usr/bin/env bash
# The break-point and memory-map sheets under an Xvfb of their own,
# leaving PNGs in the screenshot folder: on Wv513f3 with a compiled C
# program, three breaks set on the code page (the second one's detail
# dialog shown), then a run that stops at the break set on main; a data
# break on the data page; the memory-map sheet with an area added by its
# area dialog; both sheets once more with the Japanese texts. On the
# scripted emulator: as model 328 the event list with a watch break and
# two trace triggers (once with the Japanese texts); as model 336 the emulator code page with a hardware
# and a software break, its data page's detail dialog and the guarded-area
# page; the performance display range over two sessions; Wd513e2 over the
# stand-in emulator: the memory-map sheet's list and the add-map sheet's
# internal-ROM page.
#
#   sheets_smoke.sh DBGWIN BIN_DIR LIB_DIR SOURCE_DIR SHOT_DIR SCRIPTED_EMULATOR
set -u
dbgwin=$1 bin=$2 lib=$3 src=$4 shots=$5 scripted=$6
. "$(dirname "$0")/xvfb_session.sh"

. "$src/watched_program.sh"

printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n' > plain.sup
cp plain.sup fresh.sup
load=(-c "LOAD watched.abs")

cat > code.txt << SCRIPT
answer dialog 2203 set 3171 "main" 3174 set 3171 "work" set 3173 "2" 3174 set 3171 "H'FF0000" 3174 select 3177 1 shot $shots/dbgwin_break_sheet.png 3175 cancel
answer dialog 2206 shot $shots/dbgwin_break_detail.png cancel
command 35561
until-closed 30000
command 35550
until 30000 Break at main
screen $shots/dbgwin_break_stopped.png
answer dialog 2203 select 12320 1 set 3183 "table" check 3185 0 3189 shot $shots/dbgwin_break_data_page.png cancel
command 35561
quit
SCRIPT
run code 0 --answer yes --setup "$work/plain.sup" Wv513f3 "${load[@]}"
shot_ok dbgwin_break_sheet.png dbgwin_break_detail.png dbgwin_break_stopped.png dbgwin_break_data_page.png

cat > map.txt << SCRIPT
answer dialog 2259 3645 shot $shots/dbgwin_map_sheet.png cancel
answer dialog 2256 set 3581 "H'20000" set 3583 "H'2FFFF" check 3587 1 shot $shots/dbgwin_map_area.png 3590
command 35700
quit
SCRIPT
run map 0 --answer yes --setup "$work/plain.sup" Wv513f3 "${load[@]}"
shot_ok dbgwin_map_sheet.png dbgwin_map_area.png

cat > japanese.txt << SCRIPT
answer dialog 2203 set 3171 "work" 3174 select 3177 0 shot $shots/dbgwin_break_sheet_sjis.png cancel
command 35561
until-closed 30000
answer dialog 2259 shot $shots/dbgwin_map_sheet_sjis.png cancel
command 35700
quit
SCRIPT
LUMLANG=SJIS run japanese 0 --answer yes --setup "$work/fresh.sup" Wv513f3 "${load[@]}"
shot_ok dbgwin_break_sheet_sjis.png dbgwin_map_sheet_sjis.png

printf 'WvdiEnvGetMonitorID 328\nWvdiEnvGetChip 64\n' > emu.script
cat > events.txt << SCRIPT
answer dialog 2295 select 3996 1 shot $shots/dbgwin_event_list.png cancel
command 35580
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/emu.script" run events 0 --answer yes "$scripted" -c "SET BREAK /DATAWATCH FF8000, 100" \
  -c "SET TRACETRIGGER FF9000" -c "SET TRACETRIGGER FF9040"
sed "s/dbgwin_event_list.png/dbgwin_event_list_sjis.png/" events.txt > events_sjis.txt
M513_SCRIPTED_EMULATOR="$work/emu.script" LUMLANG=SJIS run events_sjis 0 --answer yes "$scripted" \
  -c "SET BREAK /DATAWATCH FF8000, 100" -c "SET TRACETRIGGER FF9000"
shot_ok dbgwin_event_list.png dbgwin_event_list_sjis.png

printf 'WvdiEnvGetMonitorID 336\nWvdiEnvGetChip 80\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtGetDataEventMaxNumber 4\nWvdi16EvtRead 3\nWvdi16EvtReadDataEvent 3\nWvdiBrkGetSoftBreakMax 16\nWvdiBrkGetDBreakMax 4\n' > emu336.script
cat > model336.txt << SCRIPT
answer dialog 2289 set 3932 "H'FF9010" 3937 select 3934 1 set 3932 "H'FF9020" 3937 select 3934 0 select 3942 0 shot $shots/dbgwin_break_emu_code.png select 3934 1 shot $shots/dbgwin_break_emu_soft.png select 12320 1 set 3950 "H'0200" 3954 cancel
answer dialog 2341 shot $shots/dbgwin_break_emu_data_detail.png cancel
command 35561
until-closed 30000
answer dialog 2345 set 4582 "H'1000" set 4584 "H'1FFF" check 4588 0 4589 shot $shots/dbgwin_map_guarded.png cancel
command 35700
quit
SCRIPT
# The module in a tool root of its own, with the boot-ROM image model 336
# loads at its start.
mkdir -p emu/lib/513/BootROM && cp "$scripted" emu/ &&
  printf 'S00B0000424F4F5420563031E9\n' > emu/lib/513/BootROM/KQ5F782_0000_E.mhx
printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=scripted_emulator.so\r\nMonitor Load=0\r\nMonitor Combination Version=10100\r\nMcu Name=KQ5F782\r\n[Device]\r\nCommunication=USB\r\n' > emu336.sup
M513_SCRIPTED_EMULATOR="$work/emu336.script" run model336 0 --answer yes --mcu KQ5F782 --setup "$work/emu336.sup" \
  "$work/emu/$(basename "$scripted")"
shot_ok dbgwin_break_emu_code.png dbgwin_break_emu_soft.png dbgwin_break_emu_data_detail.png dbgwin_map_guarded.png

# The performance display range set to Manual in one session is what
# the next one shows: the Window section keeps it in the set-up file.
printf 'WvdiEnvGetMonitorID 320\nWvdiEnvGetChip 64\n' > emu320.script
printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=scripted_emulator.so\r\nMonitor Load=0\r\nMonitor Combination Version=10100\r\n[Device]\r\nCommunication=USB\r\n[Window]\r\nFlag=Enable\r\n' > perf.sup
cat > perf_set.txt << SCRIPT
answer dialog 2230 check 3306 1 set 3310 5 set 3312 3 shot $shots/dbgwin_performance_range_set.png ok
command 35474
quit
SCRIPT
cat > perf_kept.txt << SCRIPT
answer dialog 2230 shot $shots/dbgwin_performance_range_kept.png cancel
command 35474
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/emu320.script" run perf_set 0 --answer yes --setup "$work/perf.sup" "$work/emu/$(basename "$scripted")"
grep -q "Perfomance Scale=0 0 5.000000 3.000000" perf.sup || { echo "the range was not kept:"; cat perf.sup; fail=1; }
M513_SCRIPTED_EMULATOR="$work/emu320.script" run perf_kept 0 --answer yes --setup "$work/perf.sup" "$work/emu/$(basename "$scripted")"
shot_ok dbgwin_performance_range_set.png dbgwin_performance_range_kept.png

# Wd513e2 over the stand-in emulator playing model 328 over the fast
# simulator: the memory-map sheet's list with the emulator's memory types.
fakeice=$(dirname "$scripted")/fakeice
fakeice_start tcp --model e2 --sim "$bin/Wv513f3.so" --idle 60000
printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e2\r\nMonitor Load=0\r\nMcu Name=KQ51339\r\nMonitor Combination Version=10100\r\n[Device]\r\nCommunication=LAN %s\r\n' \
  "$(head -1 ice.addr)" > e2.sup
cat > e2map.txt << SCRIPT
answer dialog 2259 shot $shots/dbgwin_map_sheet_e2.png select 3643 1 3645 cancel
answer dialog 2254 select 12320 1 shot $shots/dbgwin_map_add_inrom.png cancel
command 35700
quit
SCRIPT
run e2map 0 --answer yes --mcu KQ51339 --setup "$work/e2.sup" Wd513e2
signal_job TERM "$ice"
wait "$ice" 2> /dev/null
shot_ok dbgwin_map_sheet_e2.png dbgwin_map_add_inrom.png

exit "$fail"
