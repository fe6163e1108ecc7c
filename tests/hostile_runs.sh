#!/usr/bin/env bash
# Runs the compiler pipeline, the run harness, the simulators and the
# tools after the assembler as a hostile user would, and prints a table of
# runs and faults (and the Ctrl-C timings step by step). Not a test of the
# suite: a run takes some minutes.
#
#   tests/hostile_runs.sh [BUILD [ROUNDS [SEED]]]
#
# BUILD is the build tree (build); ROUNDS the runs of each random probe
# (20); SEED the random seed (the same seed, the same moments). The table
# counts the runs of each probe and those with a fault (each fault is
# listed below it). The probes:
#   - signals (Ctrl-C to the job's process group, SIGTERM and SIGHUP to the
#     program) at random moments of ccrun (a compile, a run, a whole small
#     program), of ccpp (a large source, a FIFO that never speaks) and of
#     ccores: exit 3, every process of the run ended within a second of
#     the signal, no work folder, work file or partial output left;
#   - standard output closed, on a full device or a pipe without a reader,
#     for every program that prints: exit 3, no output renamed;
#   - special files and inputs as outputs (FIFOs, folders, device nodes
#     when run as root, links to inputs, the sources, a header, a loaded
#     module): refused, the file as it was, no work file left;
#   - damaged modules (an absolute module cut short, bytes changed) loaded
#     into the simulators and read by the converters: a module cut short is
#     refused, nothing crashes or hangs;
#   - address-space limits on valid inputs with large records: success or
#     936, never a format error.
# Exit code 0 when no probe found a fault.
set -u
build=$(cd "${1:-build}" && pwd) || exit 2
rounds=${2:-20}
RANDOM=${3:-88}
src=$(cd "$(dirname "$0")/.." && pwd)
. "$src/tests/jobs.sh" || exit 1
bin=$build/bin tests=$build/tests
for p in "$bin/ccrun" "$bin/ccpp" "$bin/ccores" "$bin/qasm513s" "$bin/qlnk513s" "$bin/qlib513s" "$bin/simrun" \
  "$tests/simdiff" "$tests/e2e_harness" "$build/bench/cc_bench_gen"; do
  [ -x "$p" ] || { echo "hostile_runs: no $p: build the tree first"; exit 2; }
done
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/hostile_runs.XXXXXX") || exit 2
writer=
on_exit 'end_job "$writer"; rm -rf "$work"'
cd "$work" || exit 2
export LUMTRA=$build/ TZ=UTC
unset TMPDIR
mkdir tmp
export TMP=$work/tmp
set -m  # each run a job of its own: a signal to its group is Ctrl-C

declare -A runs faults
order=()
details=()
timings=()  # "STEP MS" of each signalled run
faulted=0
count() {  # PROBE: one more run
  [ -n "${runs[$1]+x}" ] || { order+=("$1"); runs[$1]=0; faults[$1]=0; }
  runs[$1]=$((runs[$1] + 1))
  faulted=0
}
fault() {  # PROBE TEXT: a fault of the run (a run counts once)
  ((faulted)) || faults[$1]=$((faults[$1] + 1))
  faulted=1
  details+=("$1: $2")
}
now() { date +%s%N; }
# A delay in [0, MAX) seconds, three decimals.
delay() { printf '%d.%03d' $((RANDOM % ${1%.*})) $((RANDOM % 1000)); }

# The processes of a run carry a mark in their environment, so that every
# one is found, whatever group it is in and whoever its parent is now.
alive_marked() { marked_processes "HOSTILE_MARK=$1"; }  # MARK: the pids that carry it and have not ended
# The name of the step a run's program is waiting for, else the program
# (from /proc: the names here hold no blank).
step_now() {  # PID
  local child
  child=$(cat /proc/[0-9]*/stat 2> /dev/null | awk -v p="$1" '$4 == p { gsub(/[()]/, "", $2); print $2; exit }')
  [ -n "$child" ] || child=$(awk '{ gsub(/[()]/, "", $2); print $2 }' "/proc/$1/stat" 2> /dev/null)
  echo "$child"
}

# ---- Inputs.
"$build/bench/cc_bench_gen" big.c 1500 > /dev/null
"$build/bench/cc_bench_gen" huge.c 5000 > /dev/null
cp "$src/toolchain/cc/runtime/tests/e2e/rt_loop.c" loop.c
cp "$src/tools/ccrun/tests/fixtures/macros.c" small.c
mkdir -p inc && cp "$src/tools/ccrun/tests/fixtures/inc/value.h" inc/
printf 'int g(void) { return 1; }\nint g2(int a) { int unused; return a; }\n' > warn.c
cp "$src"/examples/*.asm .
for f in main vectors sum; do "$bin/qasm513s" -g -cpu KQ51242 $f.asm > /dev/null; done
"$bin/qlnk513s" -g -cpu KQ51242 -sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_ -o example \
  main.obj vectors.obj sum.obj > /dev/null
"$bin/qlib513s" -cpu KQ51242 -a sum.obj ab > /dev/null
cp ab.lib ab.orig
bash "$src/tests/large_records.sh" many.asm
"$bin/qasm513s" -cpu KQ51242 many.asm > /dev/null
"$bin/qlib513s" -cpu KQ51242 -a many.obj many > /dev/null
cp many.lib many.orig
[ -s example.abs ] && [ -s ab.lib ] && [ -s many.lib ] || { echo "hostile_runs: the inputs could not be made"; exit 2; }

# signalled PROBE HOW MAX NORMAL OUTPUT COMMAND...: runs the command as a
# job, sends a signal after a random delay below MAX seconds (HOW: INT to
# the group, TERM or HUP to the program), and checks the end. NORMAL is
# the exit code of a run the signal missed; OUTPUT a file that exists only
# whole after an exit 0 ("" for none).
signalled() {
  local probe=$1 how=$2 max=$3 normal=$4 output=$5 mark pid status sent step ms left
  shift 5
  count "$probe"
  mark=run$RANDOM$RANDOM
  rm -rf "$TMP"/* ${output:+"$output"}
  echo old > out.s
  HOSTILE_MARK=$mark "$@" > run.out 2> run.err &
  pid=$!
  sleep "$(delay "$max")"
  step=$(step_now "$pid")
  sent=$(now)
  case $how in
    INT) running_job "$pid" && kill -INT -- -"$pid" 2> /dev/null ;;
    *) signal_job "$how" "$pid" ;;
  esac || step=ended
  wait "$pid"
  status=$?
  # Every process of the run, within a second of the signal.
  while [ -n "$(alive_marked "$mark")" ] && (($(now) - sent < 1000000000)); do sleep 0.01; done
  ms=$((($(now) - sent) / 1000000))
  left=$(alive_marked "$mark")
  if [ -n "$left" ]; then
    fault "$probe" "SIG$how during $step: still running ${ms} ms after it: $(for p in $left; do awk '{ print $2 }' "/proc/$p/stat"; done 2> /dev/null | tr '\n' ' ')"
    kill -KILL $left 2> /dev/null
  fi
  [ "$step" != ended ] && timings+=("$step $ms")
  ((ms < 1000)) || [ -n "$left" ] || fault "$probe" "SIG$how during $step: the run ended $ms ms after it"
  if [ "$status" != 3 ] && [ "$status" != "$normal" ]; then
    fault "$probe" "SIG$how during $step: exit $status ($(head -c 200 run.err | tr '\n' ' '))"
  fi
  # A run the signal missed that failed keeps its work files for the user,
  # and says where.
  [ -z "$(ls -A "$TMP")" ] || { [ "$status" = "$normal" ] && [ "$status" != 0 ] &&
    grep -q "work files are kept in" run.out run.err; } ||
    fault "$probe" "SIG$how during $step: left in TMP: $(ls -A "$TMP" | tr '\n' ' ')"
  if [ -n "$output" ] && [ -e "$output" ] && [ "$status" != 0 ]; then
    fault "$probe" "SIG$how during $step: $output left after exit $status"
  fi
  left=$(ls -A | grep -E '\.[A-Za-z0-9]{6}$')
  [ -z "$left" ] || fault "$probe" "SIG$how during $step: work files left: $left"
  rm -rf $left
  [ "$(cat out.s 2> /dev/null)" = old ] || [ "$status" = 0 ] || fault "$probe" "SIG$how during $step: the older output was replaced"
}

signals=(INT TERM HUP)
for ((i = 0; i < rounds; ++i)); do
  sig=${signals[$((i % 3))]}
  # (Its code passes the 64 KiB of a section: the assembler refuses it,
  # 126, once cpp and ccores have run.)
  signalled "signals: ccrun -c (compile a large source)" "$sig" 3 126 big.obj "$bin/ccrun" -c -o big.obj big.c
  signalled "signals: ccrun (a program that never ends)" "$sig" 2 0 "" "$bin/ccrun" -limit 4000000000 loop.c
  signalled "signals: ccrun (a small program)" "$sig" 1 41 "" "$bin/ccrun" -D EXTRA=0 small.c
  signalled "signals: ccpp (a large source)" "$sig" 1 0 big.i "$bin/ccpp" huge.c big.i
  signalled "signals: ccores (a large source)" "$sig" 5 0 "" "$bin/ccores" huge.c out.s
done
# Sources that never end: cpp and its cc1 wait on a FIFO whose writer says
# nothing.
mkfifo silent.c
sleep 3600 > silent.c &
writer=$!
for ((i = 0; i < rounds / 4 + 1; ++i)); do
  sig=${signals[$((i % 3))]}
  signalled "signals: ccpp and ccrun (a FIFO that never speaks)" "$sig" 1 0 silent.i "$bin/ccpp" silent.c silent.i
  signalled "signals: ccpp and ccrun (a FIFO that never speaks)" "$sig" 1 0 "" "$bin/ccrun" silent.c
done
signal_job TERM "$writer"
wait "$writer" 2> /dev/null
writer=

# ---- Standard output that cannot be written: exit 3, nothing renamed.
# unwritable PROBE KEPT COMMAND...: KEPT is a file whose old content must
# stay ("" for none); restored before each of the three ways.
unwritable() {
  local probe=$1 kept=$2 way status
  shift 2
  for way in closed full pipe; do
    count "standard output: $probe"
    [ -n "$kept" ] && echo old > "$kept"
    [ "$kept" = ab.lib ] && cp ab.orig ab.lib
    case $way in
      closed) timeout 60 "$@" >&- 2> /dev/null ;;
      full) timeout 60 "$@" > /dev/full 2> /dev/null ;;
      pipe) timeout 60 "$tests/e2e_harness" head 0 -- "$@" > /dev/null 2>&1 ;;
    esac
    status=$?
    [ "$status" = 3 ] || fault "standard output: $probe" "$way: exit $status"
    if [ "$kept" = ab.lib ]; then
      cmp -s ab.lib ab.orig || fault "standard output: $probe" "$way: the library was replaced"
    elif [ -n "$kept" ]; then
      [ "$(cat "$kept")" = old ] || fault "standard output: $probe" "$way: $kept was replaced"
    fi
    rm -rf "$TMP"/*
  done
}
unwritable "ccrun (the console)" "" "$bin/ccrun" "$src/toolchain/cc/runtime/tests/e2e/rt_abort.c"
unwritable "ccrun --print-ccores-args" "" "$bin/ccrun" --print-ccores-args KQ51254
unwritable "ccores (a diagnostic)" out.s "$bin/ccores" -w5 warn.c out.s
unwritable "simrun" "" "$bin/simrun" Wv513f3 -c "session open"
unwritable "simdiff" "" "$tests/simdiff" --random 0 1 Wv513f3 Wd513s1
unwritable "qlnk513s -V" p.abs "$bin/qlnk513s" -cpu KQ51242 -V -o p.abs sum.obj
unwritable "qlib513s -V" ab.lib "$bin/qlib513s" -cpu KQ51242 -V -a main.obj ab.lib
unwritable "qlib513s -m -" ab.lib "$bin/qlib513s" -cpu KQ51242 -a main.obj -m - ab.lib

# ---- Special files and inputs as outputs: refused, left as they were.
mkfifo fifo.obj fifo.s fifo.i fifo.bin fifo.mp2 fifo.abs
mkdir dir.obj dir.s dir.bin dir.mp2
ln -s small.c link.obj
ln -s example.abs link.bin
devices=()
if mknod null.obj c 1 3 2> /dev/null && mknod null.bin c 1 3 && mknod null.s c 1 3 && mknod null.mp2 c 1 3; then
  devices=(null.obj null.bin null.s null.mp2)
fi
cp small.c small.keep
cp inc/value.h value.keep
cp example.abs example.keep
# refused PROBE FILE COMMAND...: the run fails and FILE is what it was.
refused() {
  local probe=$1 file=$2 type status
  shift 2
  count "outputs: $probe"
  type=$(stat -c %F "$file")
  timeout 60 "$@" > run.out 2>&1
  status=$?
  [ "$status" != 0 ] && [ "$status" != 124 ] || fault "outputs: $probe" "$file: exit $status"
  [ "$status" = 124 ] && fault "outputs: $probe" "$file: timed out (an output opened on a FIFO?)"
  [ "$(stat -c %F "$file" 2> /dev/null)" = "$type" ] || fault "outputs: $probe" "$file ($type) became a $(stat -c %F "$file" 2> /dev/null)"
  cmp -s small.c small.keep || { fault "outputs: $probe" "$file: the source changed"; cp small.keep small.c; }
  cmp -s inc/value.h value.keep || { fault "outputs: $probe" "$file: the header changed"; cp value.keep inc/value.h; }
  cmp -s example.abs example.keep || { fault "outputs: $probe" "$file: the loaded module changed"; cp example.keep example.abs; }
  local left
  left=$(ls -A | grep -E '\.[A-Za-z0-9]{6}$'; ls -A "$TMP")
  [ -z "$left" ] || fault "outputs: $probe" "$file: work files left: $left"
  rm -rf $(ls -A | grep -E '\.[A-Za-z0-9]{6}$') "$TMP"/*
}
for f in fifo.obj dir.obj link.obj small.c ./small.c inc/value.h "${devices[@]:0:1}"; do
  refused "ccrun -c -o" "$f" "$bin/ccrun" -c -D EXTRA=1 -o "$f" small.c
done
cp warn.c warn.keep
for f in fifo.s dir.s warn.c "${devices[@]:2:1}"; do
  refused "ccores" "$f" "$bin/ccores" warn.c "$f"
  cmp -s warn.c warn.keep || { fault "outputs: ccores" "$f: the source changed"; cp warn.keep warn.c; }
done
for f in fifo.i small.c; do refused "ccpp" "$f" "$bin/ccpp" small.c "$f"; done
for f in fifo.bin dir.bin example.abs ./example.abs link.bin "${devices[@]:1:1}"; do
  refused "simrun cpsave" "$f" bash -c '"$0" Wv513f3 -c "session open; map 0 FFFF 7; map FF0000 FFFFFF 7; load example.abs; cpsave $1" |
    grep -q "^cpsave = 0 " && exit 0; exit 1' "$bin/simrun" "$f"
done
for f in fifo.mp2 dir.mp2 "${devices[@]:3:1}"; do
  cp ab.orig ab.lib
  refused "qlib513s -m" "$f" "$bin/qlib513s" -cpu KQ51242 -m "$f" ab.lib
  cmp -s ab.lib ab.orig || fault "outputs: qlib513s -m" "$f: the library was replaced"
done
refused "qlnk513s -o" fifo.abs "$bin/qlnk513s" -cpu KQ51242 -o fifo.abs sum.obj

# ---- Damaged modules: cut short (refused by every reader), bytes
# changed (no crash, no hang).
size=$(stat -c %s example.abs)
for ((i = 0; i < rounds; ++i)); do
  cut=$((1 + RANDOM % 100))
  head -c $((size - cut)) example.abs > cut.abs
  for target in Wv513f3 Wd513s1; do
    count "damaged modules: load of a module cut short"
    out=$(timeout 60 "$bin/simrun" "$target" -c "session open; map 0 FFFF 7; map FF0000 FFFFFF 7; load cut.abs" 2>&1)
    grep -q '^? load cut.abs' <<< "$out" || fault "damaged modules: load of a module cut short" "$target, cut by $cut: $(grep load <<< "$out")"
  done
  for tool in omf2srec stbycheck; do
    count "damaged modules: converters on a module cut short"
    timeout 60 "$bin/$tool" cut.abs > /dev/null 2>&1
    status=$?
    [ "$status" != 0 ] && ((status < 124)) || fault "damaged modules: converters on a module cut short" "$tool, cut by $cut: exit $status"
    rm -f cut.mhx
  done
  cp example.abs flip.abs
  for ((k = 0; k < 4; ++k)); do
    printf "\\x$(printf %02x $((RANDOM % 256)))" | dd of=flip.abs bs=1 seek=$((RANDOM % size)) conv=notrunc 2> /dev/null
  done
  for target in Wv513f3 Wd513s1; do
    count "damaged modules: load of a module with bytes changed"
    timeout 60 "$bin/simrun" "$target" -c "session open; map 0 FFFF 7; map FF0000 FFFFFF 7; load flip.abs" > /dev/null 2>&1
    status=$?
    ((status < 124)) || fault "damaged modules: load of a module with bytes changed" "$target: exit $status"
  done
done

# ---- Address-space limits on valid inputs with large records: 936 or
# success (not in a sanitizer build: its shadow memory fits no limit).
if ! nm "$bin/qlnk513s" 2> /dev/null | grep -q __asan_init; then
  for ((i = 0; i < rounds; ++i)); do
    kb=$((8192 + (RANDOM % 64) * 256))
    count "memory: qlnk513s on large records"
    (ulimit -v $kb; "$bin/qlnk513s" -cpu KQ51242 -o m.abs many.obj > run.out 2>&1)
    status=$?
    case $status in
      0 | 127) ;;
      3) [ "$(cat run.out)" = "*** F0936L: Insufficient memory" ] ||
           fault "memory: qlnk513s on large records" "$kb KiB: $(head -2 run.out | tr '\n' ' ')" ;;
      *) fault "memory: qlnk513s on large records" "$kb KiB: exit $status: $(head -1 run.out)" ;;
    esac
    count "memory: qlib513s -dt s,d,r,a -m on large records"
    cp many.orig many.lib
    (ulimit -v $kb; "$bin/qlib513s" -cpu KQ51242 -r sum.obj -dt s,d,r,a -m many.mp2 many.lib > run.out 2>&1)
    status=$?
    case $status in
      0 | 127) ;;
      3) [ -z "$(grep -v -x -e '\*\*\* F0936U: Insufficient memory' -e '\*\*\* F9001U: Insufficient memory' run.out)" ] ||
           fault "memory: qlib513s -dt s,d,r,a -m on large records" "$kb KiB: $(head -2 run.out | tr '\n' ' ')" ;;
      *) fault "memory: qlib513s -dt s,d,r,a -m on large records" "$kb KiB: exit $status: $(head -1 run.out)" ;;
    esac
    rm -f m.abs m.mp* many.mp2 "$TMP"/*
  done
fi

# ---- The table.
total_runs=0 total_faults=0
printf '\n%-60s %6s %7s\n' "probe" "runs" "faulty"
for p in "${order[@]}"; do
  printf '%-60s %6d %7d\n' "$p" "${runs[$p]}" "${faults[$p]}"
  total_runs=$((total_runs + runs[$p]))
  total_faults=$((total_faults + faults[$p]))
done
printf '%-60s %6d %7d\n' "all" "$total_runs" "$total_faults"

echo
echo "From the signal to the end of every process of the run, by the step it met (ms):"
printf '%-12s %6s %8s %8s\n' "step" "runs" "median" "max"
printf '%s\n' "${timings[@]}" | sort -k1,1 -k2,2n | awk '
  { n[$1]++; v[$1, n[$1]] = $2 }
  END { for (s in n) { m = v[s, int((n[s] + 1) / 2)]; printf "%-12s %6d %8d %8d\n", s, n[s], m, v[s, n[s]] } }' | sort

if ((${#details[@]})); then
  echo
  echo "Faults:"
  printf '  %s\n' "${details[@]}"
fi
((total_faults == 0))
