#!/usr/bin/env bash
# The emulator's analysis set-up under an Xvfb of its own, leaving PNGs in
# the screenshot folder: on the scripted emulator as an emulator of no
# family, the event sheet with an event set (once more with the Japanese
# texts); as model 328 in its performance event mode, the performance
# sheet with AREA1 set; Wd513e2 over the stand-in emulator: the sequencer
# sheet with three levels and RESTART set, the event hit window of the
# trace window as it opens and made larger, and the coverage set-up with
# three areas; as model 336 the adapter emulators' sequencer page; on the
# scripted emulator the sequence level dialog (once more with the
# Japanese texts) and the latch times of two latches; on Wv513f3 the
# execution timer's window after a few steps; as model 328 the RAM
# checker's window while a GO logs its samples (once more with the
# Japanese texts); on Wd513e2 the real-time memory window as it opens and
# while a GO it follows runs.
#
#   analysis_setup_smoke.sh DBGWIN BIN_DIR SHOT_DIR SCRIPTED_EMULATOR FAKEICE
set -u
dbgwin=$1 bin=$2 shots=$3 scripted=$4 fakeice=$5
. "$(dirname "$0")/xvfb_session.sh"

printf 'WvdiEnvGetMonitorID 0\nWvdiEnvGetChip 64\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtRead 3\n' > emu.script
cat > events.txt << SCRIPT
answer dialog 2241 set 3412 "H'F000" set 3417 "H'12" select 3436 4 shot $shots/dbgwin_event_sheet.png 3434 cancel
command 35600
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/emu.script" run events 0 --answer yes "$scripted"
sed "s/dbgwin_event_sheet.png/dbgwin_event_sheet_sjis.png/" events.txt > events_sjis.txt
M513_SCRIPTED_EMULATOR="$work/emu.script" LUMLANG=SJIS run events_sjis 0 --answer yes "$scripted"
shot_ok dbgwin_event_sheet.png dbgwin_event_sheet_sjis.png

printf 'WvdiEnvGetMonitorID 328\nWvdiEnvGetChip 64\nWvdi16EvtGetCodeMaxNumber 8\nWvdi16EvtRead 3\nWvdi16EvtReadMode 0 0=2\n' \
  > pfm.script
cat > performance.txt << SCRIPT
answer dialog 2327 set 4159 "H'F000" set 4164 "H'F100" 4170 shot $shots/dbgwin_performance_sheet.png cancel
command 35600
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/pfm.script" run performance 0 --answer yes "$scripted"
shot_ok dbgwin_performance_sheet.png

# Model 336 from a tool root of its own, with the boot-ROM image it loads
# at its start: the adapter emulators' sequencer page with two levels and
# a restart set.
printf 'WvdiEnvGetMonitorID 336\nWvdiEnvGetChip 80\nWvdi16EvtGetCodeMaxNumber 4\nWvdi16EvtGetDataEventMaxNumber 4\nWvdi16EvtRead 3\nWvdi16EvtReadDataEvent 3\n' > emu336.script
mkdir -p emu/lib/513/BootROM && cp "$scripted" emu/ &&
  printf 'S00B0000424F4F5420563031E9\n' > emu/lib/513/BootROM/KQ5F782_0000_E.mhx
printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=scripted_emulator.so\r\nMonitor Load=0\r\nMonitor Combination Version=10100\r\nMcu Name=KQ5F782\r\n[Device]\r\nCommunication=USB\r\n' > emu336.sup
cat > adapter.txt << SCRIPT
answer dialog 2343 set 4506 "H'F000" select 4515 1 set 4516 "H'E010" set 4512 "H'F100" select 4539 1 shot $shots/dbgwin_sequencer_adapter.png cancel
command 35601
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/emu336.script" run adapter 0 --answer no --mcu KQ5F782 --setup "$work/emu336.sup" \
  "$work/emu/$(basename "$scripted")"
shot_ok dbgwin_sequencer_adapter.png

# Wd513e2 over the stand-in emulator playing model 328 over the fast
# simulator, reached by TCP; its first line is its address.
fakeice_start tcp --model e2 --sim "$bin/Wv513f3.so" --idle 60000
printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e2\r\nMonitor Load=0\r\nMcu Name=KQ51339\r\nMonitor Combination Version=10100\r\n[Device]\r\nCommunication=LAN %s\r\n' \
  "$(head -1 ice.addr)" > e2.sup
cat > sequencer.txt << SCRIPT
answer dialog 2293 set 4004 "H'F000" set 4009 "H'F010" set 4014 "H'F020" set 4020 "H'F100" 4027 shot $shots/dbgwin_sequencer_probe.png cancel
command 35601
quit
SCRIPT
run sequencer 0 --answer yes --mcu KQ51339 --setup "$work/e2.sup" Wd513e2
signal_job TERM "$ice"
wait "$ice" 2> /dev/null
shot_ok dbgwin_sequencer_probe.png

# A run of dbgwin on Wd513e2 over a stand-in of its own (the stand-in
# ends with its link).
ice_run() {  # ice_run NAME ARGS...
  local name=$1
  shift
  fakeice_start tcp --model e2 --sim "$bin/Wv513f3.so" --idle 60000
  printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=Wd513e2\r\nMonitor Load=0\r\nMcu Name=KQ51339\r\nMonitor Combination Version=10100\r\n[Device]\r\nCommunication=LAN %s\r\n'"${ice_sup:-}" \
    "$(head -1 ice.addr)" > "$name.sup"
  run "$name" 0 --answer yes --mcu KQ51339 --setup "$work/$name.sup" Wd513e2 "$@"
  signal_job TERM "$ice"
  wait "$ice" 2> /dev/null
  rm -f ice.addr
}

# The event hit window of the trace window over three sequencer events
# the sequencer sheet set, as it opens and made larger by its corner: the
# list fills it, Close stays in the corner and no function text is cut.
cat > eventhit.txt << SCRIPT
answer dialog 2293 set 4004 "H'F000" set 4009 "H'F010" set 4020 "H'F100" 4027 cancel
command 35601
until-closed 30000
command 35440
command 35539
until 30000 SEQUENCE(  LEVEL2)
screen $shots/dbgwin_event_hit.png
drag dialog2325/size_grip 420 260
screen $shots/dbgwin_event_hit_resized.png
quit
SCRIPT
ice_run eventhit
shot_ok dbgwin_event_hit.png dbgwin_event_hit_resized.png

# The emulator's feature dialogs, which the emulator menu's bodies open.
emulator_dialogs() {
# The coverage set-up with the areas the commands set.
cat > covset.txt << SCRIPT
answer dialog 2225 shot $shots/dbgwin_coverage_set.png cancel
command 35471
quit
SCRIPT
ice_run covset -c "SET COVERAGE F000..F0FF" -c "SET COVERAGE F200..F2FF" -c "SET COVERAGE F400..F47F"
shot_ok dbgwin_coverage_set.png

# The sequencer's own dialogs belong to the emulators of no family (the
# probe emulators have the sequencer sheet). Level 3's transition on
# event 5 to level 7, counted 12 times, with the trace off.
printf 'WvdiEnvGetMonitorID 0\nWvdiEnvGetChip 64\nWvdi16SeqRead 0 1=1 2=0,5,0,7,0,12,0,0,0\n' > seq.script
cat > seqlevel.txt << SCRIPT
answer dialog 2231 select 3314 2 select 3316 4 shot $shots/dbgwin_seq_level.png cancel
command 35606
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/seq.script" run seqlevel 0 --answer yes "$scripted"
sed "s/dbgwin_seq_level.png/dbgwin_seq_level_sjis.png/" seqlevel.txt > seqlevel_sjis.txt
M513_SCRIPTED_EMULATOR="$work/seq.script" LUMLANG=SJIS run seqlevel_sjis 0 --answer yes "$scripted"
shot_ok dbgwin_seq_level.png dbgwin_seq_level_sjis.png

# Both latches latched on the scripted emulator: their times and the span.
printf 'WvdiEnvGetMonitorID 0\nWvdiEnvGetChip 64\nWvdi16SeqReadLatch 0 1=1,2\nWvdi16SeqReadLatch 0 1=2,0\nWvdi16SeqReadLatchTime 0 1=0,1500\nWvdi16SeqReadLatchTime 0 1=0,98250\n' > latch.script
cat > latches.txt << SCRIPT
answer dialog 2228 shot $shots/dbgwin_latch_view.png cancel
command 35604
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/latch.script" run latches 0 --answer yes "$scripted"
shot_ok dbgwin_latch_view.png

# The execution timer's window beside the windows after three steps.
"$bin/qasm513s" -g -cpu KQ51242 "$(dirname "$0")/../../../debugger/engine/commands/tests/programs/main_road.asm" > asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > lnk.out 2>&1 || {
  echo "the program did not build"; cat asm.out lnk.out; exit 1; }
cat > timer.txt << SCRIPT
command 35611
screen $shots/dbgwin_time_measurement.png
quit
SCRIPT
run timer 0 --answer yes Wv513f3 -c "LOAD main_road.abs" -c "STEP 3"
shot_ok dbgwin_time_measurement.png
}
emulator_dialogs

# The RAM checker on the scripted emulator as model 328 over USB, switched
# on with two channels: a GO logs the emulator's buffers into ram.SRL and
# the window follows the latest samples (0xA5 and 0x1234) meanwhile.
ram_buffer() {  # ram_buffer STATUS COUNT: the bytes of a read of COUNT blocks
  local one words="$(($1)),$2,0,0"
  one="$(printf '0,%.0s' $(seq 190))165,0,$(printf '0,%.0s' $(seq 30))52,18,$(printf '0,%.0s' $(seq 448))"
  for _ in $(seq "$2"); do words="$words,${one%,}"; done
  echo "$words"
}
{
  printf 'WvdiEnvGetMonitorID 328\nWvdiEnvGetChip 64\nWvdiInitReadMonInf 0 0=0,3\nWvdiRamChkGetMaxChannel 16\n'
  printf 'WvdiExecReadStatusMCU 0 0=1\n'
  # Channels 0 and 1 of sixteen, as every look at the channels walks them.
  for _ in $(seq 100); do
    printf 'WvdiRamChkGetAddr 0 1=512 2=0\nWvdiRamChkGetAddr 0 1=770 2=1\n'
    for _ in $(seq 14); do printf 'WvdiRamChkGetAddr -1\n'; done
  done
  printf 'WvdiRamChkGetData 0 0=%s\n' "$(ram_buffer 0 0)"
  for _ in $(seq 40); do printf 'WvdiRamChkGetData 0 0=%s\n' "$(ram_buffer 0 2)"; done
  printf 'WvdiRamChkGetData 0 0=%s\n' "$(ram_buffer 0x80 1)"
} > ramcheck.script
printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=scripted_emulator.so\r\nMonitor Load=0\r\nMonitor Combination Version=10100\r\n[Device]\r\nCommunication=USB\r\n[Ram Check]\r\nPoint0=00000200 0 3 ?\r\nPoint1=00000302 1 3 ?\r\nMode=Enable\r\nLog File=ram.SRL\r\nLog Format=0\r\n' > ramcheck.sup
# The picture is taken once the log holds its header and a first record
# (a bound, not a time: a loaded machine polls the emulator later).
cat > ramcheck.txt << SCRIPT
command 35516
command 35550
until-file 30000 752 ram.SRL
screen $shots/dbgwin_ramcheck_logging.png
command 35570
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/ramcheck.script" run ramcheck 0 --answer yes --setup "$work/ramcheck.sup" "$scripted"
shot_ok dbgwin_ramcheck_logging.png
# The header of two channels and whole 240-byte records.
size=$(stat -c %s ram.SRL 2> /dev/null || echo 0)
if [ "$size" -le 512 ] || [ $(((size - 512) % 240)) -ne 0 ]; then
  echo "ram.SRL: $size bytes"
  fail=1
fi
# Once more with the Japanese texts, into a log of its own.
sed "s/dbgwin_ramcheck_logging.png/dbgwin_ramcheck_logging_sjis.png/; s/ram.SRL/ramsjis.SRL/" ramcheck.txt > ramcheck_sjis.txt
sed "s/ram.SRL/ramsjis.SRL/" ramcheck.sup > ramcheck_sjis.sup
M513_SCRIPTED_EMULATOR="$work/ramcheck.script" LUMLANG=SJIS run ramcheck_sjis 0 --answer yes --setup "$work/ramcheck_sjis.sup" \
  "$scripted"
shot_ok dbgwin_ramcheck_logging_sjis.png
# The analysis windows. The coverage window on Wv513f3 after a few steps,
# its top typed, split in two panes, the lower one a cell an address.
analysis_windows() {
# A first run leaves set-up files with the windows' places, made large
# enough to read.
printf 'quit\n' > places.txt
run places 0 --answer yes --setup "$work/cov.sup" Wv513f3 -c ".window 100b"
run places 0 --answer yes --setup "$work/obj.sup" Wv513f3 -c ".window 1008"
sed -i 's/^CoverageSize=.*/CoverageSize=0 0 900 480\r/' cov.sup
sed -i 's/^ObjectSize=.*/ObjectSize=0 0 620 520\r/' obj.sup
{
  echo "command 35466"
  echo "until-focus 10000 coverage_grid"
  for _ in 1 2 3 4 5 6; do echo "key Left"; done
  for k in F F 8 0 0 0; do echo "key $k"; done
  echo "command 35781"
  echo "command 35468"
  echo "shot $shots/dbgwin_coverage_panes.png"
  echo "quit"
} > coverage.txt
run coverage 0 --answer yes --setup "$work/cov.sup" Wv513f3 -c "LOAD main_road.abs" -c "SET COVERAGE FF8000..FF800D" \
  -c "STEP 6"
shot_ok dbgwin_coverage_panes.png

# The performance window on the scripted emulator as model 328 in its
# performance event mode: section 1's times and histogram, then the
# counts of the events.
printf '%s\n' 'WvdiEnvGetMonitorID 328' 'WvdiEnvGetChip 64' 'Wvdi16EvtGetCodeMaxNumber 8' 'Wvdi16EvtRead 3' \
  'Wvdi16EvtReadMode 0 0=2' 'Wvdi16PfmReadTime 0 1=0,900,0,100,0,5000,10,0' 'Wvdi16PfmSearchTime 0 3=4' \
  'Wvdi16PfmReadCount 0 1=7' > pfmwin.script
cat > pfmwin.txt << SCRIPT
command 35472
shot $shots/dbgwin_performance_time.png
until-focus 10000 display_type
key Up
shot $shots/dbgwin_performance_count.png
quit
SCRIPT
mkdir -p pfm && cp "$scripted" pfm/
printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=%s\r\nMonitor Load=0\r\nMonitor Combination Version=10100\r\n[Device]\r\nCommunication=USB\r\n' \
  "$(basename "$scripted")" > pfm.sup
M513_SCRIPTED_EMULATOR="$work/pfmwin.script" run places 0 --answer yes --setup "$work/pfm.sup" "$work/pfm/$(basename "$scripted")" \
  -c ".window 100c"
sed -i 's/^PerformanceSize=.*/PerformanceSize=0 0 560 600\r/' pfm.sup
M513_SCRIPTED_EMULATOR="$work/pfmwin.script" run pfmwin 0 --answer yes --setup "$work/pfm.sup" \
  "$work/pfm/$(basename "$scripted")"
shot_ok dbgwin_performance_time.png dbgwin_performance_count.png

# The object window on Wv513f3 with the stand-in kernel program: its
# tasks, then the first task's detail (once more with the Japanese texts).
"$bin/qasm513s" -g -cpu KQ51242 "$(dirname "$0")/../../../debugger/engine/tests/programs/kernel.asm" > kasm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o kernel.abs kernel.obj > klnk.out 2>&1 || {
  echo "the kernel program did not build"; cat kasm.out klnk.out; exit 1; }
cat > objects.txt << SCRIPT
command 35490
shot $shots/dbgwin_object_tasks.png
until-focus 10000 objects
key Down
answer dialog 2161 screen $shots/dbgwin_object_task_detail.png cancel
command 35320
quit
SCRIPT
run objects 0 --answer yes --setup "$work/obj.sup" Wv513f3 -c "SET MAP /READ /WRITE 0..FFFF" \
  -c "SET MAP /READ /WRITE 10000..FEFFFF" -c "SET MAP /READ /WRITE FF0000..FFFFFF" -c "LOAD kernel.abs"
sed "s/dbgwin_object_tasks.png/dbgwin_object_tasks_sjis.png/; s/dbgwin_object_task_detail.png/dbgwin_object_task_detail_sjis.png/" \
  objects.txt > objects_sjis.txt
LUMLANG=SJIS run objects_sjis 0 --answer yes --setup "$work/obj.sup" Wv513f3 -c "SET MAP /READ /WRITE 0..FFFF" \
  -c "SET MAP /READ /WRITE 10000..FEFFFF" -c "SET MAP /READ /WRITE FF0000..FFFFFF" -c "LOAD kernel.abs"
shot_ok dbgwin_object_tasks.png dbgwin_object_task_detail.png dbgwin_object_tasks_sjis.png \
  dbgwin_object_task_detail_sjis.png
}
analysis_windows

# The real-time memory window in two panes on
# Wd513e2 over its stand-in, as it opens and following a GO, the sequencer tree on the scripted emulator
# followed along a path (once more with the Japanese texts) and the
# sequencer graph of model 336 with a three-level sequence.
realtime_and_sequencer_windows() {
cat > rmem.txt << SCRIPT
command 35492
shot $shots/dbgwin_realtime_memory.png
quit
SCRIPT
ice_sup='[Realtime Memory Map]\r\nCopy=0\r\nArea0=0000F000\r\nArea1=0000F100\r\n'
ice_run rmem -c 'FILL /ASCII F000..F01F="Meridax 513 real-time memory"' -c "FILL F100..F1FF=5A"
ice_sup=
shot_ok dbgwin_realtime_memory.png

# The same window following a GO, as the monitoring set-up asks: a
# program that counts a word into both areas runs, and two pictures taken
# while it runs show the window's values changing (the changed ones in
# their colour); a halt ends the run.
"$bin/qasm513s" -g -cpu KQ51339 "$(dirname "$0")/programs/counting.asm" > casm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51339 -o counting.abs counting.obj > clnk.out 2>&1 || {
  echo "the counting program did not build"; cat casm.out clnk.out; exit 1; }
cat > rmemrun.txt << SCRIPT
command 35492
until-open 10000 debugWindow4111
command 35550
until 10000 The target runs
# Two pictures a moment apart of the one run: the time between them is
# what the counting program needs to change the areas.
wait 800
shot $shots/dbgwin_realtime_memory_running.png
wait 600
shot $shots/dbgwin_realtime_memory_running2.png
command 35570
until-idle 10000
quit
SCRIPT
ice_sup='[Realtime Memory Map]\r\nCopy=0\r\nArea0=0000F000\r\nArea1=0000F100\r\n[Monitor Environment]\r\nFlag=Enable\r\nRealtimeMemoryWindow=1\r\n'
ice_run rmemrun -c "LOAD counting.abs"
ice_sup=
shot_ok dbgwin_realtime_memory_running.png dbgwin_realtime_memory_running2.png
if cmp -s "$shots/dbgwin_realtime_memory_running.png" "$shots/dbgwin_realtime_memory_running2.png"; then
  echo "the real-time memory window did not change while the program ran"
  fail=1
fi

# Level 1 goes to level 2 on event 1; level 2 to level 3 on event 2 and
# back to level 1 on its timer; level 3 ends on event 3. The records
# answer the reads in the order the tree makes them.
l1='1=1 2=0,1,0,2,0,0,0,0,0' l2='1=2 2=0,2,0,3,0,0,0,0,0,1,0,0,1,0,0,0,0,0' l3='1=1 2=0,3,0,0,0,0,0,0,0'
printf 'WvdiEnvGetMonitorID 0\nWvdiEnvGetChip 64\nWvdi16SeqReadLevelCount 3\n' > seqtree.script
for l in "$l1" "$l2" "$l3" "$l2" "$l3" "$l1" "$l2" "$l3"; do printf 'Wvdi16SeqRead 0 %s\n' "$l" >> seqtree.script; done
cat > seqtree.txt << SCRIPT
command 35601
until-focus 10000 sequence_tree
key Right
key Down
key Right
shot $shots/dbgwin_sequence_tree.png
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/seqtree.script" run seqtree 0 --answer yes "$scripted"
sed "s/dbgwin_sequence_tree.png/dbgwin_sequence_tree_sjis.png/" seqtree.txt > seqtree_sjis.txt
M513_SCRIPTED_EMULATOR="$work/seqtree.script" LUMLANG=SJIS run seqtree_sjis 0 --answer yes "$scripted"
shot_ok dbgwin_sequence_tree.png dbgwin_sequence_tree_sjis.png

# The sequencer graph of model 336 with a three-level sequence: code event
# 1 from START to LEVEL 1, code event 2 on to LEVEL 2 starting the trace,
# data event 1 from LEVEL 2 to the END. The graph reads each event in
# turn: the records answer the reads in that order (the first event found
# ends the look for any sequencer event).
seq_event() {  # seq_event NUMBER ADDRESS FROM TO TRACE: the event's record
  local w=(1 "$1" 1 1 0 "$2" 0 0 0xFFFFFF) i
  for i in $(seq 9 36); do w[$i]=0; done
  w[32]=$5 w[35]=$3 w[36]=$4
  local IFS=,
  echo "0 1=${w[*]}"
}
c1=$(seq_event 1 0xF000 0 1 0) c2=$(seq_event 2 0xF010 1 2 1) d1=$(seq_event 1 0xE000 2 7 0)
printf 'WvdiEnvGetMonitorID 336\nWvdiEnvGetChip 80\nWvdi16EvtGetCodeMaxNumber 4\nWvdi16EvtGetDataEventMaxNumber 4\nWvdi16SeqReadLevelCount 8\n' > graph336.script
for r in "$c1" "$c1" "$c1" "$c2" "$c2" 3 3 3 3; do echo "Wvdi16EvtRead $r"; done >> graph336.script
for r in "$d1" "$d1" 3 3 3 3 3 3; do echo "Wvdi16EvtReadDataEvent $r"; done >> graph336.script
cat > graph.txt << SCRIPT
command 35546
shot $shots/dbgwin_sequence_graph.png
quit
SCRIPT
M513_SCRIPTED_EMULATOR="$work/graph336.script" run graph 0 --answer no --mcu KQ5F782 --setup "$work/emu336.sup" \
  "$work/emu/$(basename "$scripted")"
shot_ok dbgwin_sequence_graph.png
}
realtime_and_sequencer_windows

exit "$fail"
