#!/usr/bin/env bash
# A console program that writes an output, stopped in each of its phases
# by Ctrl-C (SIGINT to its process group, as the terminal sends it) and by
# SIGTERM (to the program): it ends with its code for an interrupted run
# (and its line, where it has one), every file it found is as it was (the
# old output kept, never a half-written one) and it leaves no work file,
# work folder or process behind.
#
#   stopped_runs.sh BUILD SOURCE ROW...
#
# A row (the row_ functions below) names a run of a program and the
# program that is held: the program itself or one its driver starts. The
# phases are the moments the shared services pass (platform/phase_hold.h):
# each input recorded, each temporary file made, each output's work file
# made and each whole output about to take its name, the first time, the
# second ... until a run passes that moment no more (at most kMost times).
# The program is held there until the signal comes, so no moment is left
# to a sleep's luck. A run of the row without a hold comes first: what it
# writes are the row's outputs, which every stopped run finds as "old".
set -u
build=$(cd "$1" && pwd) || exit 2
src=$(cd "$2" && pwd) || exit 2
shift 2
. "$src/tests/jobs.sh" || exit 2
bin=$build/bin
kMost=6
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/stopped_runs.XXXXXX") || exit 2
# Every process of the runs carries the mark: one left running is found
# whatever became of its parent.
export STOPPED_RUNS_MARK=$work
on_exit 'for p in $(marked_processes "STOPPED_RUNS_MARK=$work"); do [ "$p" = $$ ] || kill -KILL "$p" 2> /dev/null; done; rm -rf "$work"'
export LUMTRA=$build/ TZ=UTC PATH=$bin:$PATH HOME=$work/home XDG_CONFIG_HOME=$work/home/config XDG_RUNTIME_DIR=$work/home
unset LUMLANG TMPDIR tmp OPT OPT513 OPT742 INC513 INC742 OPT_QASM513S M513_HOLD M513_HOLD_NOTE
mkdir -p "$work/home/config"
set -m  # each run a job, and so a process group, of its own
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}

# The inputs every row may use.
fixture=$work/fixture
make_fixture() {
  mkdir -p "$fixture/tmp" && cd "$fixture" || exit 2
  export TMP=$fixture/tmp
  cp "$src"/examples/{main,vectors,sum}.asm .
  cp "$src"/examples/c/{main.c,filter.c,filter.h} .
  cp "$src/toolchain/utils/qscv513s/tests/cases/statements/files/src/prog.asm" old.asm
  printf '@a.c\n4\tE\t_main\n->\tE\t_f\n2\tE\t_f\n' > a.stk
  printf 'S1130100000102030405060708090A0B0C0D0E0F73\nS9030000FC\n' > low.mhx
  printf ':10010000000102030405060708090A0B0C0D0E0F77\n:00000001FF\n' > low.ihx
  local f
  for f in main vectors sum; do "$bin/qasm513s" -g -cpu KQ51242 "$f.asm" > /dev/null || exit 2; done
  "$bin/qlib513s" -g -cpu KQ51242 -a sum.obj example.lib > /dev/null || exit 2
  "$bin/qlnk513s" -g -cpu KQ51242 -sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_ \
    -l example.lib -o example main.obj vectors.obj > /dev/null || exit 2
  "$bin/omf2srec" example.abs > /dev/null && "$bin/omf2hex" example.abs > /dev/null || exit 2
  "$bin/srec2ehex" -o low.ehx low.mhx > /dev/null || exit 2
  "$bin/qcc513s" -cpu KQ51242 -P -o filter.i filter.c > /dev/null || exit 2
  "$bin/anadrv" -arc=513 -c filter.c main.c > /dev/null || exit 2
  rm -f ./*.mp1
  # A project of the C example, built once.
  mkdir pj && cp "$src"/examples/c/{main.c,filter.c,filter.h,stack.asm} pj/ || exit 2
  (
    cd pj && prjrun new app.prj --chip KQ51242 && prjrun add app.prj "$build/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm &&
      prjrun options app.prj linker --other "-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start" &&
      prjrun build app.prj
  ) > /dev/null 2>&1 || { echo "the fixture's project cannot be built"; exit 2; }
  [ -z "$(ls -A tmp)" ] || { echo "the fixture's tools left work files: $(ls tmp)"; exit 2; }
}

# The rows: holder, the codes of a run stopped by SIGINT and by SIGTERM,
# the line each prints (empty: none looked for) and the command. After
# it a row may set: fresh, outputs left out of the base (one the program
# refuses to replace: the librarian's backup); made, outputs that may
# stand whole as the run made them (a command done before the stop);
# outputs_go=1 with row_outputs_also, a pattern of more paths, for a
# program that removes or rewrites some of its outputs and files of its
# own after a stop (the project manager).
row() {
  holder=$1 want_int=$2 want_term=$3 says_int=$4 says_term=$5
  shift 5
  cmd=("$@")
  fresh=()
  outputs_go=0
  row_outputs_also='^$'
  made=()
}
chip=(-cpu KQ51242)
row_qasm513s() { row qasm513s 3 3 "" "" "$bin/qasm513s" -g "${chip[@]}" -lf main.lst main.asm; }
row_ccores() { row ccores 3 3 "" "" "$bin/ccores" -zbe=stack=filter.stk filter.i filter.s; }
row_qcc513s() { row qcc513s 3 3 "" "" "$bin/qcc513s" "${chip[@]}" -INF STACK filter.c; }
row_qcc513s.ppcores() { row ppcores 3 3 "" "" "$bin/qcc513s" "${chip[@]}" filter.c; }
row_qcc513s.ccores() { row ccores 3 3 "" "" "$bin/qcc513s" "${chip[@]}" filter.c; }
row_qcc513s.qasm513s() { row qasm513s 3 3 "" "" "$bin/qcc513s" "${chip[@]}" filter.c; }
row_qlnk513s() {
  row qlnk513s 3 3 "" "" "$bin/qlnk513s" -g "${chip[@]}" -check_SCF -sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_ \
    -fill 0xFF8000/0xFFFFCF,0xFF -l example.lib -o linked main.obj vectors.obj
}
row_qlnk513s.stbycheck() { row_qlnk513s; holder=stbycheck; }
row_qlib513s() {
  row qlib513s 3 3 "" "" "$bin/qlib513s" -g "${chip[@]}" -b -a main.obj -r sum.obj -m example.lst example.lib
  fresh=(example.bak)
}
row_qlib513s.extract() { row qlib513s 3 3 "" "" "$bin/qlib513s" "${chip[@]}" -x sum,taken.obj example.lib; }
row_omf2srec() { row omf2srec 3 3 "" "" "$bin/omf2srec" -o image.mhx example.abs; }
row_omf2srec.srecadj() { row srecadj 3 3 "" "" "$bin/omf2srec" -adjust -ran 0xFF8000,0xFFFFFF -o image.mhx example.abs; }
row_omf2hex() { row omf2hex 3 3 "" "" "$bin/omf2hex" -o image.hex example.abs; }
row_omf2hex.ihexadj() { row ihexadj 3 3 "" "" "$bin/omf2hex" -adjust -ran 0xFF8000,0xFFFFFF -o image.hex example.abs; }
row_omf2ihex() { row omf2ihex 3 3 "" "" "$bin/omf2ihex" -o image.ihx example.abs; }
row_omf2ehex() { row omf2ehex 3 3 "" "" "$bin/omf2ehex" -o image.ehx example.abs; }
row_srec2ihex() { row srec2ihex 3 3 "" "" "$bin/srec2ihex" -o image.ihx low.mhx; }
row_srec2ehex() { row srec2ehex 3 3 "" "" "$bin/srec2ehex" -o image.ehx low.mhx; }
row_ehex2srec() { row ehex2srec 3 3 "" "" "$bin/ehex2srec" -o image.mhx low.ehx; }
row_ihex2srec() { row ihex2srec 3 3 "" "" "$bin/ihex2srec" -o image.mhx low.ihx; }
row_srecadj() { row srecadj 3 3 "" "" "$bin/srecadj" -ran 0xFF8000,0xFF80FF -len 16 -S2 -o cut example.mhx; }
row_ihexadj() { row ihexadj 3 3 "" "" "$bin/ihexadj" -ran 0xFF8000,0xFF80FF -I32 -o cut example.hex; }
row_srec2bin() { row srec2bin 3 3 "" "" "$bin/srec2bin" -ran 0xFF8000,0xFFFFFF -o rom example.mhx; }
row_ihex2bin() { row ihex2bin 3 3 "" "" "$bin/ihex2bin" -ran 0xFF8000,0xFFFFFF -sp 2 -m rom.inf -o rom example.hex; }
row_qscv513s() { row qscv513s 3 3 "" "" "$bin/qscv513s" -o conv.asm old.asm; }
row_tavrotool() { row tavrotool 3 3 "" "" "$bin/tavrotool" -all -o report.txt a.stk; }
chkdrv_line() { echo "*** F9016D: Compilation is abnormally ended due to $1"; }
row_chkdrv() { row chkdrv 3 3 "$(chkdrv_line SIGINT)" "$(chkdrv_line SIGTERM)" "$bin/chkdrv" --cc qcc513 --o chk.txt filter.c; }
row_chkdrv.chkpick() { row_chkdrv; holder=chkpick; }
row_chkdrv.chkcpp() { row_chkdrv; holder=chkcpp; }
row_chkdrv.chkcom() { row_chkdrv; holder=chkcom; }
row_chkpick() { row chkpick 130 143 "" "" "$bin/chkpick" picked.txt "$bin/chkcpp" filter.c; }
row_chkpick.chkcpp() { row_chkpick; holder=chkcpp; }
row_anadrv() { row anadrv 2 15 "" "anadrv: error: ended due to SIGTERM" "$bin/anadrv" -arc=513 -c filter.c; }
row_anadrv.anapp() { row_anadrv; holder=anapp; }
row_anadrv.anacom() { row_anadrv; holder=anacom; }
row_anadrv.analg() { row_anadrv; holder=analg; }
# The check over the databases, with the report the driver never asks for.
row_anack() { row anack 3 3 "" "" "$build/lib/513/anack" -w -p -oreport.txt filter.q main.q; }
row_anacom() { row anacom 3 3 "" "" "$bin/anacom" -zva=xr=f.xr -zva=dt=f.dt -zva=cl=f.cl -zva=sl=f.sl filter.i; }
row_chkcom() { row chkcom 3 3 "" "" "$bin/chkcom" filter.i checked.asm; }
row_chkcpp() { row chkcpp 3 3 "" "" "$bin/chkcpp" -Hffilter.lst filter.c filter.pp; }
row_ppcores() { row ppcores 3 3 "" "" "$bin/ppcores" filter.c filter.pp; }
row_ccpp() { row ccpp 3 3 "" "" "$bin/ccpp" filter.c filter.pp; }
row_ccrun() { row ccrun 3 3 "" "" "$bin/ccrun" -c -o compiled.obj filter.c; }
row_ccrun.ccores() { row_ccrun; holder=ccores; }
row_ccrun.qasm513s() { row_ccrun; holder=qasm513s; }
# The project's build through the manager: the tools it runs, found on
# PATH as the manager finds them. The manager removes what a tool it
# stopped was making, the older file too, so that the next make makes it
# again, writes the tools' option files anew for each build, and writes
# back its project (what the build found out of the sources' includes)
# as it closes, after a stop too: of the build's files only the work files
# are looked for.
prjrun_line="Aborting the processing..."
row_prjrun() {
  row prjrun 255 255 "$prjrun_line" "$prjrun_line" "$bin/prjrun" build pj/app.prj
  outputs_go=1
  row_outputs_also='^\./pj/(Debug/OPT/app\.op[a-z]|app\.(prj|dat|wsp))$'
}
row_prjrun.ccores() { row_prjrun; holder=ccores; }
row_prjrun.qasm513s() { row_prjrun; holder=qasm513s; }
row_prjrun.qlnk513s() { row_prjrun; holder=qlnk513s; }
# The console hosts, as far as their commands write files.
# simrun ends by the signal as it comes, but for a checkpoint it writes.
row_simrun() { row simrun 130 143 "" "" "$bin/simrun" Wv513f3 -c "session open; map 0 FFFF 3; write 100 1 2 3; cpsave state.cp"; }
row_dbgrun() {
  row dbgrun 3 3 "dbgrun: the run was interrupted (SIGINT)" "dbgrun: the run was interrupted (SIGTERM)" \
    "$bin/dbgrun" --no-echo Wv513f3 -c ".map 0 FFFF 3" -c "SAVE memory.mhx, 0..FF"
  # Once the command is done its file stands, as the run ends after it.
  made=(memory.mhx)
}
# A program that takes no signal ends by it as it comes, but for the
# settings it is saving, which are written whole first (platform/
# registry_store): no work file stays beside them.
row_ctlreg() {
  row ctlreg 130 143 "" "" sh -c 'XDG_CONFIG_HOME=$PWD/config exec "$0" /s "$1"' "$bin/ctlreg" "$bin/UxoEd3.so"
  local store=config/meridax513/registry/software/classes.reg
  fresh=("$store" "$store.lock")
  made=("$store" "$store.lock")
}
row_qasm513s.preprocess() { row qasm513s 3 3 "" "" "$bin/qasm513s" "${chip[@]}" -P main.asm; }

# snapshot DIR: every path below DIR with each file's inode and the sum
# of its bytes (a file put in another's place, even with the same bytes,
# is another file).
snapshot() {
  (cd "$1" && find . -path ./note -prune -o -path ./out.txt -prune -o -print | sort | while IFS= read -r p; do
    if [ -f "$p" ] && [ ! -L "$p" ]; then echo "$p $(stat -c %i "$p") $(md5sum < "$p" | cut -c1-32)"; else echo "$p"; fi
  done)
}

# The snapshot's lines of paths that are none of the row's outputs.
outside_outputs() {
  local line o keep
  while IFS= read -r line; do
    keep=1
    for o in $row_outputs; do [ "${line%% *}" = "$o" ] && keep=0; done
    [[ ${line%% *} =~ $row_outputs_also ]] && keep=0
    ((keep)) && echo "$line"
  done
}

# start DIR [HOLD]: the row's command started in DIR as a job, held at
# HOLD (PROGRAM:POINT:N) when given; its pid in $pid.
start() {
  local dir=$1 hold=${2-}
  cd "$dir" || exit 2
  rm -f "$dir/note"
  (
    export TMP=$dir/tmp M513_HOLD_FOR=120
    [ -z "$hold" ] || export M513_HOLD=$hold M513_HOLD_NOTE=$dir/note
    exec "${cmd[@]}"
  ) > "$dir/out.txt" 2>&1 < /dev/null &
  pid=$!
}

# The processes of the runs still going (but this script's own).
left_running() {
  local p
  for p in $(marked_processes "STOPPED_RUNS_MARK=$work"); do [ "$p" = $$ ] || echo "$p"; done
}
# Waits (TICKS of 50 ms at most) until no process of a run is left.
none_left() {
  local _
  for _ in $(seq "$1"); do [ -z "$(left_running)" ] && return 0; sleep 0.05; done
  [ -z "$(left_running)" ]
}

# run_row NAME: the row's runs.
run_row() {
  local name=$1
  "row_$name" || { bad "$name: no such row"; return; }
  # The free run: what it writes are the outputs.
  local free=$work/$name.free base=$work/$name.base
  rm -rf "$free" "$base"
  cp -a "$fixture" "$free"
  local before after
  before=$(snapshot "$free")
  start "$free"
  { wait "$pid"; } 2> /dev/null
  local free_code=$?
  after=$(snapshot "$free")
  none_left 100 || bad "$name: the run left processes: $(left_running)"
  [ -z "$(ls -A "$free/tmp")" ] || bad "$name: the run left in TMP: $(ls "$free/tmp")"
  local outputs
  outputs=$(comm -13 <(echo "$before") <(echo "$after") | cut -d' ' -f1 | grep -v '^\./tmp')
  [ -n "$outputs" ] || { bad "$name: the run wrote nothing (exit $free_code): $(head -c 400 "$free/out.txt")"; return; }
  case $free_code in 0 | 1) ;; *) bad "$name: the run failed with $free_code: $(head -c 400 "$free/out.txt")"; return ;; esac
  # The base of every stopped run: an older output under each name.
  cp -a "$fixture" "$base"
  local o
  for o in $outputs; do
    [ -d "$free/$o" ] && { mkdir -p "$base/$o"; continue; }
    [ -e "$base/$o" ] && continue
    [[ " ${fresh[*]} " == *" ${o#./} "* ]] && continue
    mkdir -p "$(dirname "$base/$o")"
    echo "an older output of $o" > "$base/$o"
  done
  row_outputs=$outputs
  echo "$name: holding $holder; outputs: $(echo $outputs)"
  local point n sig held=0
  for point in input temporary output commit; do
    for ((n = 1; n <= kMost; ++n)); do
      local reached=0
      for sig in INT TERM; do
        stopped_run "$name" "$holder:$point:$n" "$sig" "$free_code" || break
        reached=1
        held=$((held + 1))
      done
      ((reached)) || break
    done
  done
  # A program that passes none of the moments is stopped nowhere: the row
  # would prove nothing.
  ((held)) || bad "$name: $holder was never held"
}

# stopped_run NAME HOLD SIGNAL FREE_CODE: false when the run never came
# to the hold (and ended as the free run did).
stopped_run() {
  local name=$1 hold=$2 sig=$3 free_code=$4
  local dir=$work/$name.run
  rm -rf "$dir"
  cp -a "$work/$name.base" "$dir"
  local before
  before=$(snapshot "$dir")
  start "$dir" "$hold"
  local _
  for _ in $(seq 2400); do
    [ -s "$dir/note" ] && break
    running_job "$pid" 2> /dev/null || break
    sleep 0.025
  done
  if [ ! -s "$dir/note" ]; then
    if running_job "$pid" 2> /dev/null; then
      bad "$name $hold: neither held nor ended in a minute"
      signal_job KILL "$pid"
    fi
    { wait "$pid"; } 2> /dev/null
    local code=$?
    [ "$code" = "$free_code" ] || bad "$name $hold: not held, and ended with $code, not $free_code: $(head -c 400 "$dir/out.txt")"
    return 1
  fi
  local want=$want_int says=$says_int
  if [ "$sig" = INT ]; then
    running_job "$pid" 2> /dev/null && kill -INT -- "-$pid"
  else
    want=$want_term says=$says_term
    signal_job TERM "$pid" 2> /dev/null
  fi
  wait_job_end "$pid" 1200 2> /dev/null || { bad "$name $hold SIG$sig: still running a minute after the signal"; signal_job KILL "$pid"; }
  { wait "$pid"; } 2> /dev/null
  local code=$?
  local what="$name $hold SIG$sig"
  [ "$code" = "$want" ] || bad "$what: exit $code, not $want: $(head -c 600 "$dir/out.txt")"
  [ -z "$says" ] || grep -qxF -- "$says" "$dir/out.txt" || bad "$what: no line '$says' in: $(head -c 600 "$dir/out.txt")"
  # A stop is no failure of a file or an option: no message the whole run
  # does not give, but the stop's own.
  local said
  said=$(grep -a '^\*\*\* ' "$dir/out.txt" | grep -vxF -e "$says" -f <(grep -a '^\*\*\* ' "$work/$name.free/out.txt"))
  [ -z "$said" ] || bad "$what: says more than the stop: $said"
  none_left 100 || { bad "$what: processes left: $(left_running)"; for p in $(left_running); do kill -KILL "$p"; done; }
  local after
  after=$(snapshot "$dir")
  if ((outputs_go)); then
    before=$(echo "$before" | outside_outputs)
    after=$(echo "$after" | outside_outputs)
  fi
  # An output named in made may stand whole as the run made it: the
  # stop came after the command that wrote it.
  local m
  for m in "${made[@]}"; do
    if [ -f "$dir/$m" ] && cmp -s "$dir/$m" "$work/$name.free/$m"; then
      before=$(echo "$before" | grep -v "^\./$m ")
      after=$(echo "$after" | grep -v "^\./$m ")
    fi
  done
  [ "$before" = "$after" ] ||
    bad "$what: the files changed: $(diff <(echo "$before") <(echo "$after") | grep '^[<>]' | tr '\n' ' ')"
  printf '%-22s %-28s SIG%-4s exit %s\n' "$name" "$hold" "$sig" "$code"
  return 0
}

make_fixture
for r in "$@"; do run_row "$r"; done
exit "$fail"
