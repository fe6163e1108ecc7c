#!/usr/bin/env bash
# qcc513s end to end: with the suite's phase programs on small sources
# (the objects linked and run on the fast simulator), and with stand-ins
# for them (-Y) that log what they were given and end as a case tells
# them: the messages, the exit codes, the steps of each source class, the
# response files, the work files and the end by an event or a signal.
#   qcc_behaviour.sh QCC DRIVER_EVENT QLNK SIMRUN LIBDIR OMFDUMP
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../../../tests/jobs.sh" || exit 1
qcc=$1 event_tool=$2 qlnk=$3 simrun=$4 lib=$5 omfdump=$6
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/qcc_behaviour.XXXXXX") || exit 1
event=qcc_test_$$
on_exit 'rm -rf "$work"; "$event_tool" unlink "$event"'
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}
cd "$work" || exit 1
# The run's temporary folder is made here and must be gone after each run.
mkdir tmp
export TMP=$work/tmp
unset LUMLANG
tmp_empty() { [ -z "$(ls -A "$work/tmp")" ] || bad "$1: left in TMP: $(ls "$work/tmp")"; }

# run NAME STATUS COMMAND...: the exit status; the output in $work/out.
run() {
  local name=$1 status=$2
  shift 2
  "$@" > "$work/out" 2>&1
  local got=$?
  [ "$got" = "$status" ] || bad "$name: exit status $got, expected $status: $(head -c 600 "$work/out")"
}
# says NAME TEXT: a line of the output is TEXT.
says() { grep -qxF -- "$2" "$work/out" || bad "$1: no line '$2' in: $(head -c 600 "$work/out")"; }

printf 'int twice(int);\nint main(void) { return twice(21); }\n' > a.c
printf 'int twice(int x) { return x + x; }\n' > b.c
printf '\t.PROGRAM\ts\n\t.END\n' > s.asm

# --- With the suite's programs.
run objects 0 "$qcc" -cpu KQ51254 -g a.c b.c s.asm
for o in a.obj b.obj s.obj; do [ -s "$o" ] || bad "objects: no $o"; done
tmp_empty objects
# A name with a quote (a folder the analyser passes as one argument)
# reaches every program whole.
mkdir 'q"dir'
printf 'int q(void) { return 1; }\n' > 'q"dir/xy.c'
run quoted_name 0 "$qcc" -cpu KQ51254 'q"dir/xy.c'
[ -s xy.obj ] || bad "quoted_name: no object: $(head -c 600 "$work/out")"
tmp_empty quoted_name
# With -g the names go into the assembly source as strings: the object
# lists the source and the file it includes by their true paths.
printf '#define ONE 1\n' > 'q"dir/one.h'
printf '#include "one.h"\nint q(void) { return ONE; }\n' > 'q"dir/xy.c'
run quoted_name_debug 0 "$qcc" -cpu KQ51254 -g 'q"dir/xy.c'
[ "$("$omfdump" xy.obj | grep -E '^  file [0-9]+:')" = "$(printf '  file 0: "q\\x22dir/xy.c"\n  file 1: "q\\x22dir/one.h"')" ] ||
  bad "quoted_name_debug: $(head -c 600 "$work/out") $("$omfdump" xy.obj | grep -E '^  file')"
tmp_empty quoted_name_debug
# The run harness of ccrun gives the program its end and its status.
"${qcc%/*}/qasm513s" -cpu KQ51254 -D __MODEL_S__=1 -D __FAR_CODE=0 -D __FAR_DATA=0 -D CONSOLE_BYTES=16 \
  -D STACK_BYTES=512 "$lib/ccrun/harness.asm" -o harness.obj > harness.out 2>&1 || bad "harness: $(cat harness.out)"
"$qlnk" -cpu KQ51254 -Xset_rora -ra NEAR_RAM=0x0500/0x9FFF,FAR_RAM=0x010000/0x01FFFF \
  -ro NEAR_ROM=0xA000/0xFFFF,FAR_ROM=0xFE0000/0xFEFFFF,CODE_ROM=0xFF0000/0xFFFFFF \
  -sc DIRDATA+DIRINIT=0x0500 -sc DATA+INIT+CINIT+STACK=0x0600 -sc CONST+DCONST+DIRCONST+DTRANS+DCLEAR=0xA000 \
  -sc 'DATA_*+INIT_*+CINIT_*=0x010000' -sc 'CODE_*+CONST_*+DCONST_*=0xFE0000' -sc CODE=0xFF0000 -e __start \
  -nd -l "$lib/lib513s.lib" -o p.abs -m p.map "$lib/crt0_513.obj" harness.obj a.obj b.obj s.obj > link.out 2>&1 ||
  bad "link: $(cat link.out)"
# A label's name in the map may carry the linker's "@" mark.
halt=$(awk '{ n = $NF; sub(/^@/, "", n) } n == "___exit_halt" { print substr($1, 1, 8) }' p.map)
status=$(awk '{ n = $NF; sub(/^@/, "", n) } n == "___exit_status" { print substr($1, 1, 8) }' p.map)
if [ -n "$halt" ] && [ -n "$status" ]; then
  "$simrun" Wv513f3 -c "session open" -c "map 0 FFFF 3" -c "map 10000 1FFFF 3" -c "map FE0000 FFFFFF 7" \
    -c "load p.abs" -c "break $halt" -c "go 1000000" -c "read $status 2" > sim.out 2>&1
  grep -q "^read .*\[2A 00\]" sim.out || bad "simulator: the program did not end with 42: $(tail -3 sim.out)"
else
  bad "link: no exit symbols in the map"
fi

# Messages and exit codes.
printf 'x\n' > x.txt
run bad_class 2 "$qcc" -cpu KQ51254 x.txt
says bad_class '*** E4009D : Illegal file name(x.txt)'
run no_cpu 2 "$qcc" a.c
says no_cpu '*** E4021D : option -cpu is not defined.'
run bad_section 2 "$qcc" -cpu KQ51254 -s CODE=1abc a.c
says bad_section '*** E4011D : Illegal section information(CODE=1abc)'
run bad_inf 2 "$qcc" -cpu KQ51254 -INF BOGUS a.c
says bad_inf '*** E4004D : Illegal sub-option(BOGUS)'
run missing_source 2 "$qcc" -cpu KQ51254 none.c
says missing_source '*** E4025D : Can not open file(none.c)'
printf 'int x;\n' > x.cc
cp x.cc x.Cc
run cxx_source 2 "$qcc" -cpu KQ51254 x.cc
says cxx_source '*** E4020D : cannot process the C++ source file(x.cc)'
run mixed_case 2 "$qcc" -@nolcc -cpu KQ51254 x.Cc
says mixed_case '*** E4009D : Illegal file name(x.Cc)'
tmp_empty messages
# The Japanese languages print the Japanese text of the same number, in
# Shift-JIS or EUC; only exactly "SJIS" or "EUC" chooses one.
LUMLANG=SJIS run lang_sjis 2 "$qcc" -cpu KQ51254 x.txt
says lang_sjis "$(printf '*** E4009D : ファイル名が間違っています(x.txt)' | iconv -f UTF-8 -t CP932)"
LUMLANG=EUC run lang_euc 2 "$qcc" a.c
says lang_euc "$(printf '*** E4021D : オプション -cpu が指定されていません。' | iconv -f UTF-8 -t EUC-JP)"
LUMLANG=euc run lang_lower 2 "$qcc" -zzz
says lang_lower '*** E4002D : Illegal option-name(-zzz)'

# A module name that has to change: one warning, which counts only with
# -cwno and is silent with -w 0.
cp b.c 1ab.c
run module_name 0 "$qcc" -@v -cpu KQ51254 1ab.c
[ "$(grep -c 'W1003D' out)" = 1 ] || bad "module_name: not one W1003D: $(grep W1003D out)"
says module_name '*** W1003D : Using the character not permitted as a module name.(1ab)'
says module_name '_ab '
run module_name_cwno 1 "$qcc" -cwno -cpu KQ51254 1ab.c
run module_name_w0 0 "$qcc" -w 0 -cwno -cpu KQ51254 1ab.c
if grep -q W1003D out; then bad "module_name_w0: a warning under -w 0"; fi

# The banner alone starts nothing, not even the temporary folder.
run banner 0 "$qcc" -V
[ "$(cat out)" = "$(printf 'Z4QN-16 Family MERIDAX C Compiler V30L17.\nCopyright (C) 1995 Kelvora Corporation. All rights reserved.\nLicensed Material - Property of Kelvora Corporation.\n')" ] ||
  bad "banner: $(cat out)"
tmp_empty banner
run usage 0 "$qcc"
says usage 'usage : qcc513s [-option ...] filename ...'

# The product never replaces an input: refused before a program runs.
cp a.c keep.c
run over_input 2 "$qcc" -@v -cpu KQ51254 -o a.c a.c
says over_input '*** E4019D : can'"'"'t unlink the file(a.c)'
cmp -s a.c keep.c || bad "over_input: a.c was changed"
if grep -q ' -f ' out; then bad "over_input: a program ran"; fi
run over_input_asm 2 "$qcc" -cpu KQ51254 -@INFasm a.c a.c
cmp -s a.c keep.c || bad "over_input_asm: a.c was changed"
tmp_empty over_input

# -@v -@t: the echo of the arguments, the tool lines, the response files'
# lines, the deletion; the work files stay, named after the source, and
# the response files with them.
mkdir verbose && cd verbose || exit 1
cp ../a.c .
run verbose 0 "$qcc" -@v -@t -cpu KQ51254 a.c
says verbose "$qcc -@v -@t -cpu KQ51254 a.c "
says verbose 'delete...'
says verbose '"a.c" '
for f in a.i a.asm a.obj; do [ -s "$f" ] || bad "verbose: no $f"; done
n=0
while read -r prog f rsp; do
  [ "$f" = -f ] || continue
  n=$((n + 1))
  [ -f "$rsp" ] || { bad "verbose: the response file $rsp of $prog is gone"; continue; }
  # Each entry followed by a blank, then one empty line.
  [ "$(tail -c 2 "$rsp" | od -An -c | tr -d ' ')" = '\n\n' ] || bad "verbose: $rsp does not end with an empty line"
  [ "$(grep -vc ' $' "$rsp")" = 1 ] || bad "verbose: $rsp has lines without their blank"
done < <(grep -E '/(ppcores|ccores|qasm513s) -f ' "$work/out")
[ "$n" = 3 ] || bad "verbose: $n tool lines"
cd "$work" && rm -rf verbose tmp/* || exit 1

# --- With stand-ins for the phase programs.
stubs=$work/stubs
mkdir "$stubs"
for t in ppcores ccores qasm513s ccoresx; do
  cat > "$stubs/$t" << 'STUB'
#!/bin/bash
# Logs its name and the entries of its response file; writes the output
# named in it (after -o for the assembler, else last) and the stack
# listing; ends as STUB_<name> says.
name=${0##*/}
entries=()
while IFS= read -r line; do [ -n "$line" ] && entries+=("${line% }"); done < "$2"
echo "$name ${entries[*]}" >> "$STUB_LOG"
out=${entries[-1]}
for i in "${!entries[@]}"; do
  [ "${entries[$i]}" = -o ] && out=${entries[$((i + 1))]}
  case ${entries[$i]} in -zbe=stack=*) s=${entries[$i]#-zbe=stack=}; echo "stack of ${entries[-2]}" > "${s//\"/}" ;; esac
done
out=${out//\"/}
case $out in *.i | *.asm | *.obj) echo "$name output" > "$out" ;; esac
eval "action=\${STUB_$name:-}"
case $action in
  kill) kill -KILL $$ ;;
  sleep) sleep 1.5 ;;
  exit*) exit "${action#exit }" ;;
  event*) "$EVENT_TOOL" set "${action#event }" ;;
  # A folder where the next response file would be written.
  block) mkdir "${2%1.opt}3.opt" ;;
esac
exit 0
STUB
  chmod +x "$stubs/$t"
done
export STUB_LOG=$work/log EVENT_TOOL=$event_tool
Y=(-Y "P,$stubs" -Y "C,$stubs" -Y "A,$stubs")
# steps NAME STATUS EXPECTED_PROGRAMS ARGS...: the programs run, in order.
steps() {
  local name=$1 status=$2 want=$3
  shift 3
  rm -f "$STUB_LOG"
  touch "$STUB_LOG"
  run "$name" "$status" "$qcc" -cpu KQ51254 "${Y[@]}" "$@"
  local got
  got=$(awk '{ printf "%s%s", (NR > 1 ? " " : ""), $1 }' "$STUB_LOG")
  [ "$got" = "$want" ] || bad "$name: ran '$got', expected '$want'"
}
steps c_source 0 "ppcores ccores qasm513s" a.c
printf 'x\n' > x.i
steps preprocessed 0 "ccores qasm513s" x.i
steps assembly 0 "qasm513s" s.asm
printf 'x\n' > o.obj
steps object 0 "" o.obj
rm -f a.i a.asm
steps keep_i 0 "ppcores" -P a.c
[ "$(cat a.i 2> /dev/null)" = "ppcores output" ] || bad "keep_i: a.i is not the preprocessor's output"
steps to_stdout 0 "ppcores" -E a.c
[ "$(wc -w < "$STUB_LOG")" -gt 1 ] && grep -q '"a.c"$' "$STUB_LOG" || bad "to_stdout: the preprocessor had an output name"
steps keep_asm 0 "ppcores ccores" -S -cmsg a.c
[ "$(grep -c 'COMPLETED C Compile, FOUND NO ERROR : a.c' out)" = 1 ] || bad "keep_asm: not one completion line"
[ "$(cat a.asm)" = "ccores output" ] || bad "keep_asm: a.asm is not the compiler's output"
STUB_ppcores="exit 2" steps pp_errors 2 "ppcores" -cmsg a.c
says pp_errors 'COMPLETED C Compile, FOUND ERRORS : a.c'
STUB_ccores="exit 2" steps cc_errors 2 "ppcores ccores ppcores ccores" a.c b.c
STUB_ccores="exit 1" steps cc_warnings 0 "ppcores ccores qasm513s" a.c
STUB_ccores=kill steps killed 3 "ppcores ccores" a.c
tmp_empty killed
# The assembler's messages name the compiler's work file: it stays, and
# the driver says which source it came from.
STUB_qasm513s="exit 2" steps asm_errors 2 "ppcores ccores qasm513s" a.c
kept=$(sed -n 's/^\*\*\* W1004D : .*(a\.c: \(.*\))$/\1/p' out)
[ -n "$kept" ] && [ "$(cat "$kept" 2> /dev/null)" = "ccores output" ] || bad "asm_errors: no kept source: $(cat out)"
rm -rf "$work"/tmp/*
# -@chklvl: the variants of the table before the compiler itself.
printf 'x\n\n' > "$stubs/_ctb300001"
steps check_level 0 "ppcores ccoresx ccores qasm513s" -@chklvl 300001 a.c
printf '../x\n' > "$stubs/_ctb300002"
steps check_level_escape 2 "ppcores" -@chklvl 300002 a.c
says check_level_escape "*** E4025D : Can not open file($stubs/_ctb300002)"
# -INF STACK: one listing of both compiles, named after the first source,
# which replaces the old one at the end.
echo old > a.stk
steps stack 0 "ppcores ccores qasm513s ppcores ccores qasm513s" -INF STACK a.c b.c
[ "$(grep -c '^stack of ' a.stk)" = 2 ] || bad "stack: a.stk holds $(cat a.stk)"
[ ! -e b.stk ] || bad "stack: a second listing b.stk"
# A run that ends in an error (a copy into a folder) leaves the old
# listing.
echo old > a.stk
steps stack_failed 2 "ppcores ccores" -INF STACK -@INFasm "$work" a.c
[ "$(cat a.stk)" = old ] || bad "stack_failed: the old listing was replaced after a failed run"
# A quote left open in an option file: the analyser's error with the file
# and the line, before any program runs.
printf -- '-g\n-D "A=1\n-O 2\n' > open.opt
steps open_quote 2 "" -f open.opt a.c
says open_quote '*** E4005D : Illegal parameter description(open.opt(2))'
tmp_empty open_quote
printf -- '-D "A=1 2" ; closed in its line\n' > closed.opt
steps closed_quote 0 "ppcores ccores qasm513s" -f closed.opt a.c
# A program that cannot be started.
run no_program 2 "$qcc" -cpu KQ51254 -Y "C,$work/none" a.c
says no_program "*** E4017D : tool execute is failed($work/none/ccores)"
tmp_empty no_program
# A response file that cannot be written ends the run.
STUB_ppcores=block steps blocked 2 "ppcores" a.c
says blocked 'error occor'
rm -rf tmp/*
# The event set while the compiler runs: the driver ends before the
# assembler would start, its temporary folder gone.
"$event_tool" create "$event" || bad "event: cannot create $event"
STUB_ccores="event $event" run event 3 "$qcc" "\$\$\$$event" -cpu KQ51254 "${Y[@]}" a.c
if grep -q qasm513s "$STUB_LOG"; then bad "event: the assembler ran"; fi
tmp_empty event
"$event_tool" reset "$event"
# An event that is not there: the driver runs without one; "$$$" alone
# names the default event and is no option.
run no_event 0 "$qcc" '$$$qcc_no_such_event' -cpu KQ51254 "${Y[@]}" a.c
run default_event 0 "$qcc" '$$$' -V
says default_event 'Z4QN-16 Family MERIDAX C Compiler V30L17.'

# An interrupt of the driver while the compiler runs: the driver waits
# for it, then ends with 3 before the assembler starts, its work gone.
rm -f "$STUB_LOG"
STUB_ccores=sleep "$qcc" -cpu KQ51254 "${Y[@]}" a.c > out 2>&1 &
pid=$!
sleep 0.5
signal_job INT "$pid"
wait "$pid"
rc=$?
[ "$rc" = 3 ] || bad "interrupt: exit status $rc, expected 3"
if grep -q qasm513s "$STUB_LOG"; then bad "interrupt: the assembler ran"; fi
tmp_empty interrupt
# A crash of the driver: its fixed line, the work files removed, 3.
STUB_ccores=sleep "$qcc" -cpu KQ51254 "${Y[@]}" a.c > out 2>&1 &
pid=$!
sleep 0.5
signal_job SEGV "$pid"
wait "$pid"
rc=$?
[ "$rc" = 3 ] || bad "crash: exit status $rc, expected 3"
says crash '*** F9004D : Internal error'
[ -z "$(find tmp -type f)" ] || bad "crash: work files left: $(find tmp -type f)"
sleep 1.2
rm -rf tmp/*

# The first folder of a TMP list is the temporary directory.
mkdir first
TMP="$work/first;$work/tmp" run tmp_list 0 "$qcc" -@t -cpu KQ51254 "${Y[@]}" a.c
[ -n "$(ls -A first)" ] || bad "tmp_list: no work folder in the first folder of TMP"
tmp_empty tmp_list
exit "$fail"
