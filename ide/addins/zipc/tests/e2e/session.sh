# Sourced by the Hq513s smoke (its run, shot_ok, $work, $bin, $stand_ins,
# $shots, $store and $zipc_src): the ZIPC link on a Wv513f3 session.
cp "$zipc_src/zipc_main.c" "$zipc_src/zipc_settle.asm" .
LUMTRA="$bin/.." "$bin/qcc513s" -cpu KQ51242 -g -c zipc_main.c > zipc_cc.out 2>&1 &&
  "$bin/qasm513s" -g -cpu KQ51242 zipc_settle.asm > zipc_asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -rg 0 \
    -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 \
    -e __start -l "$bin/../lib/513/lib513s.lib" -o zipc_demo "$bin/../lib/513/crt0_513.obj" zipc_main.obj \
    zipc_settle.obj > zipc_lnk.out 2>&1 || {
  echo "the ZIPC session's program did not build"; cat zipc_cc.out zipc_asm.out zipc_lnk.out; exit 1; }
# The variable's address as the map list gives it.
counter=$(awk '$NF == "_counter" || $NF == "@_counter" { print substr($1, 1, 8) }' zipc_demo.mp1 | sed 's/^0*//')
[ -n "$counter" ] || { echo "no _counter in the map list"; cat zipc_demo.mp1; exit 1; }
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Window]\r\nFlag=Enable\r\n' > zipc.sup
zipc_store="$XDG_CONFIG_HOME/meridax513/registry/software/torvane/zipc.reg"
mkdir -p "$(dirname "$zipc_store")"
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Torvane\\ZIPC\\V5.0\\Install]\n"ZIPCToolBin"="%s"\n"External Interface DLL"="ZipcAcs.so"\n' \
  "$stand_ins/../zipc/" > "$zipc_store"
printf '\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\ZIPC]\n"PathName"="%s"\n' \
  "$bin/UxCmZipc.so" >> "$store"
last=$(printf '%x' $((0x$counter + 1)))
cat > zipc_emu.txt << SCRIPT
expect txIpc 20000
send txBrk SetSrc zipc_main.c 11
send txRun Go
expect nfRun 5000
expect nfRun 5000
send txSym Value counter
send txMem Get 0x$counter-0x$last
send txMem Set 0x$counter 0x1234 Short
send txMem Get 0x$counter Short
send txSym SrcList $work/zipc_sources.txt
send txRun Jump
notice Ng -7 "No target"
expect nfEnd 30000
SCRIPT
"$bin/zipcemu" --trace --for 40000 > zipc_trace.out 2>&1 &
zipc_trace=$!
"$bin/zipcemu" --title "ZIPC Emulator A" --script zipc_emu.txt > zipc_emu_a.out 2>&1 &
zipc_a=$!
"$bin/zipcemu" --title "ZIPC Emulator B" --script zipc_emu.txt > zipc_emu_b.out 2>&1 &
zipc_b=$!
for _ in $(seq 100); do grep -q ready zipc_emu_a.out zipc_emu_b.out zipc_trace.out 2> /dev/null &&
  [ "$(grep -l ready zipc_emu_a.out zipc_emu_b.out zipc_trace.out 2> /dev/null | wc -l)" -eq 3 ] && break; sleep 0.05; done
export M513_STAND_IN_MANAGER="project=smoke;setup=$work/zipc.sup;target=$work/zipc_demo.abs;mcu=KQ51242;project_dir=$work;UviManDLLCheckCPUInfoVersion=1"
cat > zipc.txt << SCRIPT
until-closed 30000 splash
command 35573
until 30000 DEBUG
command 35575
until 30000 IP=H'
menu ${zipc_menu:-3/16/0}
until-menu 10000 About...
screen $shots/hq513s_zipc_menu.png
menu close
answer dialog 1001 ok shot $shots/hq513s_zipc_connect.png
command 40992
until 30000 "No target"
answer dialog 1002 ok shot $shots/hq513s_zipc_about.png
command 40994
until-closed 30000 dialog1002
answer dialog 1000 cancel shot $shots/hq513s_zipc_options.png
command 40995
until-closed 30000 dialog1000
screen $shots/hq513s_zipc_output.png
quit
SCRIPT
run zipc 0
unset M513_STAND_IN_MANAGER
# The emulator left unconnected waits for a connection that never comes.
sleep 0.3
end_job "$zipc_a" "$zipc_b" "$zipc_trace"
shot_ok hq513s_zipc_menu.png hq513s_zipc_connect.png hq513s_zipc_about.png hq513s_zipc_options.png \
  hq513s_zipc_output.png
cp zipc_trace.out "$shots/hq513s_zipc_trace.txt"
zipc_emu=zipc_emu_a.out
grep -q 'recv 1 "txIpc Connect"' zipc_emu_b.out && zipc_emu=zipc_emu_b.out
sed "s|$work|WORK|g; s|^ready .*|ready|" "$zipc_emu" > zipc_transcript.txt
sed "s|@COUNTER@|0x$counter|g; s|@LAST@|0x$last|g" "$zipc_src/transcript.txt" > zipc_expected.txt
diff zipc_expected.txt zipc_transcript.txt > zipc_transcript.diff || {
  echo "the ZIPC transcript differs:"; cat zipc_transcript.diff; fail=1; }
grep -q "LoadTest: " "$shots/hq513s_zipc_trace.txt" || { echo "no binding lines traced"; cat zipc_trace.out; fail=1; }
# The menu in the Japanese interface.
printf '%s\n' "until 30000 起動しました" "until-closed 30000 splash" "menu ${zipc_menu:-3/16/0}" "until-menu 10000 About..." "screen $shots/hq513s_zipc_menu_japanese.png" \
  "menu close" "quit" > zipc_japanese.txt
# The stand-in manager left unconfigured would call the CPU information old.
export M513_STAND_IN_MANAGER="UviManDLLCheckCPUInfoVersion=1"
LUMLANG=SJIS run zipc_japanese 0
unset M513_STAND_IN_MANAGER
shot_ok hq513s_zipc_menu_japanese.png
