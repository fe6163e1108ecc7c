#!/bin/bash
# How a build ends when it does not end well: a tool that writes half its
# output and is then ended or fails leaves nothing the next make takes as
# up to date; a stop signal to prjrun, with or without the manager module,
# ends the tools it started and leaves no work file; a second build of a
# project that is being built is refused; a member that is a FIFO does not
# hold the build.
#   build_stops.sh PRJRUN BIN_DIR SOURCE_DIR
set -u
PRJRUN=$1 BIN=$2 SRC=$3
WORK=$(mktemp -d)
. "$(dirname "$0")/../../../tests/jobs.sh" || exit 1
# Every process of the test carries its mark: a stand-in still running (a
# failed check) must not outlive the test, and the pids the stand-ins
# wrote may be other programs' by the end.
export M513_BUILD_STOPS=$WORK
cleanup() {
  local p
  for p in $(marked_processes "M513_BUILD_STOPS=$WORK"); do [ "$p" = $$ ] || kill -KILL "$p" 2> /dev/null; done
  rm -rf "$WORK"
}
on_exit cleanup
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
# The tools' root as the manager module's first start writes it into the
# tools' PATH ahead of the user's: the built one's folders, with a bin
# folder of its own whose tools hand on to the built ones.
ROOT=$WORK/root
mkdir -p "$ROOT/bin"
for f in "$(dirname "$BIN")"/*; do [ "$f" = "$BIN" ] || ln -s "$f" "$ROOT/"; done
for f in "$BIN"/*; do ln -s "$f" "$ROOT/bin/"; done
export XDG_CONFIG_HOME=$WORK/config LUMTRA=$ROOT TMP=$WORK
export PATH=$ROOT/bin:/usr/bin:/bin

# A stand-in tool: records its start and pid, runs BODY, then hands on to
# the real tool of the same name unless BODY ended the run.
stand_in() {
  rm -f "$ROOT/bin/$1"
  printf '#!/bin/sh\necho %s >> %s/starts\necho $$ >> %s/%s.pid\n%s\nexec %s/%s "$@"\n' \
    "$1" "$WORK" "$WORK" "$1" "$2" "$BIN" "$1" > "$ROOT/bin/$1"
  chmod +x "$ROOT/bin/$1"
}
real_tool() { stand_in "$1" :; }
# Waits (5 s at most) until FILE has N lines.
wait_lines() { for _ in $(seq 100); do [ "$(cat "$1" 2> /dev/null | wc -l)" -ge "$2" ] && return 0; sleep 0.05; done; return 1; }
run() { "$PRJRUN" "$@" > "$WORK/out" 2> "$WORK/err"; echo $? > "$WORK/rc"; }
rc() { cat "$WORK/rc"; }

P=$WORK/c
mkdir -p "$P" && cp "$SRC"/examples/c/{main.c,filter.c,filter.h,stack.asm} "$P"/ && cd "$P" || exit 1
run new app.prj --chip KQ51242
run add app.prj "$LUMTRA/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm
run options app.prj linker --other "-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start"
run build app.prj
[ "$(rc)" = 0 ] && [ -f Debug/ABS/app.abs ] || fail "the first build: $(rc) $(cat "$WORK/out")"
cp -r "$P" "$WORK/m"

# The linker writes 100 bytes of its module, then is ended by the stop
# signal prjrun passes on; then, a linker that writes the same and fails.
# Either way the next make links again.
half_module='head -c 100 /dev/zero > Debug/ABS/app.abs'
for how in signal failure; do
  touch -d 2000-01-01 Debug/OBJ/main.obj
  rm -f "$WORK/starts" "$WORK/qlnk513s.pid"
  if [ $how = signal ]; then
    stand_in qlnk513s "$half_module; exec sleep 30"
    "$PRJRUN" make app.prj > "$WORK/out" 2> "$WORK/err" &
    pid=$!
    wait_lines "$WORK/qlnk513s.pid" 1 || fail "the linker did not start"
    signal_job TERM "$pid"
    wait $pid
    code=$?
  else
    stand_in qlnk513s "$half_module; exit 2"
    run make app.prj
    code=$(rc)
  fi
  [ "$code" -ge 2 ] || fail "$how: the make gave $code"
  [ -e Debug/ABS/app.abs ] && fail "$how: the half module was left ($(stat -c %s Debug/ABS/app.abs) bytes)"
  kill -0 "$(cat "$WORK/qlnk513s.pid")" 2> /dev/null && fail "$how: the linker kept running"
  real_tool qlnk513s
  rm -f "$WORK/starts"
  run make app.prj
  [ "$(rc)" = 0 ] && grep -qx qlnk513s "$WORK/starts" 2> /dev/null || fail "$how: the next make did not link: $(cat "$WORK/out")"
done

# A stop signal to prjrun --module while the compiler runs: the build ends
# as aborted, the compiler and what it started are ended, and neither the
# object nor the include list it was writing is left.
cd "$WORK/m" || exit 1
rm -f "$WORK/starts"
stand_in qcc513s 'exec sleep 30'
touch -d 2000-01-01 Debug/OBJ/main.obj
# What the module writes to the settings as it unloads is written all the
# same: the stop ends the tools, not the settings' reading and writing.
settings() { find "$WORK/config" -name '*.reg' 2> /dev/null | head -1; }
for sig in TERM INT; do
  rm -f "$WORK/qcc513s.pid"
  if reg=$(settings) && [ -n "$reg" ]; then
    sed -i '/CommonDlgDir\]$/,/^$/d' "$reg"
    grep -q 'CommonDlgDir\]$' "$reg" && fail "the settings' folders were not taken out"
  fi
  "$PRJRUN" --module make app.prj > "$WORK/out" 2> "$WORK/err" &
  pid=$!
  wait_lines "$WORK/qcc513s.pid" 1 || fail "--module: the compiler did not start"
  signal_job $sig "$pid"
  began=$SECONDS
  wait $pid
  code=$?
  [ "$code" = 255 ] && [ $((SECONDS - began)) -lt 10 ] || fail "--module SIG$sig gave $code"
  grep -q "^Aborting the processing...$" "$WORK/out" && grep -q "^Ended.$" "$WORK/out" ||
    fail "--module SIG$sig: $(cat "$WORK/out")"
  ! grep -q "E4011W" "$WORK/out" "$WORK/err" || fail "--module SIG$sig: $(cat "$WORK/out" "$WORK/err")"
  reg=$(settings)
  [ -n "$reg" ] && grep -q 'CommonDlgDir\]$' "$reg" || fail "--module SIG$sig: the module's settings were not written at its unload"
  kill -0 "$(cat "$WORK/qcc513s.pid")" 2> /dev/null && fail "--module SIG$sig: the compiler kept running"
  [ -e Debug/OBJ/main.obj ] || [ -e Debug/OPT/main.tpi ] && fail "--module SIG$sig: the compile left its files"
done
real_tool qcc513s
cd "$P" || exit 1

# A compiler that outlives SIGINT (it takes it and goes on) ends at the
# SIGTERM that follows, one at a time and with both compiles running.
stand_in qcc513s "trap 'echo \$\$ >> $WORK/ints' INT; while :; do sleep 0.1; done"
for jobs in 1 4; do
  running=$((jobs == 1 ? 1 : 2))
  rm -f "$WORK/qcc513s.pid" "$WORK/ints"
  "$PRJRUN" -j $jobs build app.prj > "$WORK/out" 2> "$WORK/err" &
  pid=$!
  wait_lines "$WORK/qcc513s.pid" $running || fail "-j $jobs: the compiles did not start"
  signal_job INT "$pid"
  wait_lines "$WORK/ints" $running || fail "-j $jobs: SIGINT did not reach every compiler"
  signal_job TERM "$pid"
  for _ in $(seq 200); do running_job "$pid" || break; sleep 0.05; done
  running_job "$pid" && { fail "-j $jobs: SIGTERM after SIGINT did not end prjrun"; signal_job KILL "$pid"; }
  wait $pid
  code=$?
  [ "$code" = 255 ] || fail "-j $jobs: SIGINT then SIGTERM gave $code"
  for p in $(cat "$WORK/qcc513s.pid"); do kill -0 "$p" 2> /dev/null && fail "-j $jobs: a compiler kept running"; done
done
real_tool qcc513s

# A compiler that leaves a program running in the background (a shell's
# job, which ignores SIGINT): after Ctrl-C the tool ends, and what it left
# is ended before prjrun is, on either road and with either job count.
stand_in qcc513s "sleep 30 & echo \$! >> $WORK/bg.pid; wait"
for how in "-j 1" "-j 4" "--module"; do
  rm -f "$WORK/qcc513s.pid" "$WORK/bg.pid"
  # shellcheck disable=SC2086
  "$PRJRUN" $how build app.prj > "$WORK/out" 2> "$WORK/err" &
  pid=$!
  wait_lines "$WORK/bg.pid" 1 || fail "$how: the compiler's background job did not start"
  signal_job INT "$pid"
  for _ in $(seq 200); do running_job "$pid" || break; sleep 0.05; done
  running_job "$pid" && { fail "$how: SIGINT did not end prjrun"; signal_job KILL "$pid"; }
  wait $pid
  code=$?
  [ "$code" = 255 ] || fail "$how: SIGINT gave $code"
  # Ended is gone or a zombie: its parent, the tool, is gone, and the
  # process that takes it over may never take its end.
  for p in $(cat "$WORK/bg.pid"); do
    [ -e "/proc/$p" ] && ! grep -q ') Z ' "/proc/$p/stat" 2> /dev/null &&
      { fail "$how: the compiler's background job outlived prjrun"; kill -KILL "$p"; }
  done
done
real_tool qcc513s

# Two builds of one project at once: while the first holds it, the second
# is refused at once with the reason; the first ends whole.
run new other.prj --chip KQ51242
run add other.prj main.c
rm -f "$WORK/starts" "$WORK/qcc513s.pid"
stand_in qcc513s "while [ ! -e $WORK/go ]; do sleep 0.05; done"
# One tool at a time: a second compiler of the first build starting
# later must not pass for one the refused builds ran.
"$PRJRUN" -j 1 build app.prj > "$WORK/first" 2>&1 &
first=$!
wait_lines "$WORK/qcc513s.pid" 1 || fail "the first build's compiler did not start"
started=$(grep -c . "$WORK/starts")
run build app.wsp
[ "$(rc)" = 255 ] && grep -q "Another program is building a project in this folder" "$WORK/err" &&
  grep -qx "$P/" "$WORK/err" || fail "the second build: $(rc) $(cat "$WORK/err")"
# Another project of the folder writes the same object folders: refused
# too, with the folder held named.
run build other.prj
[ "$(rc)" = 255 ] && grep -q "Another program is building a project in this folder" "$WORK/err" &&
  grep -qx "$P/" "$WORK/err" || fail "the other project's build: $(rc) $(cat "$WORK/err")"
[ "$(grep -c . "$WORK/starts")" = "$started" ] || fail "the second build ran a tool"
touch "$WORK/go"
wait $first
code=$?
[ "$code" = 0 ] && grep -q "No errors were detected." "$WORK/first" || fail "the first build: $code $(cat "$WORK/first")"
real_tool qcc513s
run make app.prj
[ "$(rc)" = 0 ] && grep -q "An up-to-date load module file exists." "$WORK/out" || fail "after both: $(cat "$WORK/out")"

# A member that is a FIFO no program writes: named and left out at once,
# the other sources still compiled, nothing linked.
mkfifo pipe.c
run add app.prj pipe.c
for command in build deps; do
  timeout 20 "$PRJRUN" $command app.prj > "$WORK/out" 2> "$WORK/err"
  code=$?
  [ "$code" != 124 ] || fail "$command waited on the FIFO"
  grep -q "pipe.c is not a regular file: no tool is given it." "$WORK/out" || fail "$command: $(cat "$WORK/out")"
done
[ "$code" = 0 ] || fail "deps over the FIFO gave $code"
timeout 20 "$PRJRUN" build app.prj > "$WORK/out" 2>&1
[ $? = 2 ] && grep -q "Errors were detected." "$WORK/out" && ! grep -q "Linking" "$WORK/out" ||
  fail "a build with the FIFO: $(cat "$WORK/out")"

[ "$fails" = 0 ] && echo "all passed"
exit $((fails > 0))
