#!/bin/bash
# prjrun builds the C example as its makefile does: a project made,
# filled and built with the suite's tools found along PATH, the module
# run on the simulator, then makes that run only what is out of date, a
# single compile, the dependency list, and the failures a user meets: a
# missing tool, a source with an error, a tool that crashes.
#   build_flow.sh PRJRUN BIN_DIR SOURCE_DIR FIXED_CLOCK_LIBRARY
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../../tests/jobs.sh" || exit 1
PRJRUN=$1 BIN=$2 SRC=$3 FIXED_CLOCK=$4
WORK=$(mktemp -d)
on_exit 'rm -rf "$WORK"'
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
export XDG_CONFIG_HOME=$WORK/config LUMTRA=$(dirname "$BIN") TMP=$WORK

# Every start of a tool is recorded by a stand-in of the same name ahead
# of the real one on PATH. Where the order of the starts is checked the
# build runs one tool at a time: tools started together record their
# starts in any order.
mkdir -p "$WORK/rec"
recorders() {
  for t in qcc513s qasm513s qlnk513s qlib513s omf2srec; do
    printf '#!/bin/sh\necho %s "$@" >> %s/starts\nexec %s/%s "$@"\n' "$t" "$WORK" "$BIN" "$t" > "$WORK/rec/$t"
    chmod +x "$WORK/rec/$t"
  done
}
recorders
export PATH=$WORK/rec:$BIN:/usr/bin:/bin
starts() {
  cat "$WORK/starts" 2>/dev/null | awk '{ w = ""; for (i = 2; i <= NF; ++i) if ($i ~ /\.(c|asm|opl|opb|opv)$/) w = $i;
    n = split(w, p, "/"); print $1, p[n] }' | tee -a "$WORK/all_starts"
  rm -f "$WORK/starts"
}

P=$WORK/c
mkdir -p "$P" && cp "$SRC"/examples/c/{main.c,filter.c,filter.h,stack.asm} "$P"/ && cd "$P" || exit 1
run() { "$PRJRUN" "$@" > "$WORK/out" 2> "$WORK/err"; echo $? > "$WORK/rc"; }
rc() { cat "$WORK/rc"; }

run new app.prj --chip KQ51242
[ "$(rc)" = 0 ] && [ -f app.prj ] && [ -f app.wsp ] || fail "new: $(rc) $(cat "$WORK/err")"
run add app.prj "$LUMTRA/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm
[ "$(rc)" = 0 ] || fail "add: $(cat "$WORK/err")"
run options app.prj linker --other "-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start"
run convert app.prj srec
[ "$(rc)" = 0 ] || fail "convert"
# The same project for the manager module's road (--module), before
# either is built.
cp -r "$P" "$WORK/m"

run -j 1 build app.prj
[ "$(rc)" = 0 ] || fail "build exit $(rc): $(cat "$WORK/out")"
[ -f Debug/ABS/app.abs ] && [ -f Debug/ABS/app.mhx ] || fail "build wrote no module and image"
grep -q "No errors were detected." "$WORK/out" || fail "no summary"
[ "$(starts | tr '\n' ' ')" = "qcc513s main.c qcc513s filter.c qasm513s stack.asm qlnk513s app.opl omf2srec app.opv " ] ||
  fail "build ran other tools"
ls Debug/OPT | grep -q tmp && fail "a work file was left"

# One tool at a time and four at once: the same lines in the same order,
# the same objects, module, image and project data, byte for byte (the
# tools stamp their outputs with the time: both builds read one time).
# A sanitized prjrun takes the clock ahead of its run time when told to.
fixed_run() {
  LD_PRELOAD=$FIXED_CLOCK ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0 run "$@"
  [ "$(rc)" = 0 ] && grep -q "No errors were detected." "$WORK/out" || fail "$* on a fixed clock: exit $(rc): $(cat "$WORK/out" "$WORK/err")"
}
fixed_run -j 1 build app.prj
mkdir -p "$WORK/serial" && cp "$WORK/out" "$WORK/serial/out" && cp Debug/OBJ/*.obj Debug/ABS/app.abs Debug/ABS/app.mhx app.dat "$WORK/serial/"
fixed_run -j 4 build app.prj
diff "$WORK/serial/out" "$WORK/out" > "$WORK/diff" || fail "-j 4 printed otherwise: $(cat "$WORK/diff")"
for f in "$WORK"/serial/*.obj "$WORK"/serial/app.abs "$WORK"/serial/app.mhx; do
  cmp -s "$f" Debug/*/"$(basename "$f")" || fail "-j 4 wrote another $(basename "$f")"
done
cmp -s "$WORK/serial/app.dat" app.dat || fail "-j 4 recorded other data"
starts > /dev/null

# The module does what the makefile's does: port 0, sum and average.
addr() { awk -v s="$1" '$NF == s || $NF == "@"s { print substr($1, 1, 8) }' Debug/LST/app.mp1; }
set -- $("$BIN/ccrun" --print-simulator KQ51242)
"$BIN/simrun" "$1" -c "chip $2; session open; map 0 FF 3; map 100 4FF 3; map FF8000 FFFFFF 5" \
  -c "load Debug/ABS/app.abs; reset; until __exit; read 0 1; read $(addr _sum) 2; read $(addr _average) 2" > "$WORK/sim"
grep -q "count=1 \[08\]" "$WORK/sim" && grep -q "count=2 \[1D 01\]" "$WORK/sim" && grep -q "count=2 \[08 00\]" "$WORK/sim" ||
  fail "the module ran otherwise: $(cat "$WORK/sim")"

# Through the manager module's exports the build prints what it printed
# here, with the same exit code, and a make after it finds nothing to do.
# The module starts as the IDE does, whose first start writes its default
# environment: in a configuration folder of its own.
cp "$WORK/out" "$WORK/out_lib"
module() { (cd "$WORK/m" && XDG_CONFIG_HOME=$WORK/config_module run --module "$@"); }
module build app.prj
[ "$(rc)" = 0 ] || fail "--module build exit $(rc): $(cat "$WORK/err")"
sed "s|$WORK/m/|$P/|g" "$WORK/out" | diff "$WORK/out_lib" - > "$WORK/diff" || fail "--module build printed otherwise: $(cat "$WORK/diff")"
[ -f "$WORK/m/Debug/ABS/app.abs" ] && [ -f "$WORK/m/Debug/ABS/app.mhx" ] || fail "--module build wrote no module and image"
starts > /dev/null
module make app.prj
[ "$(rc)" = 0 ] && grep -q "An up-to-date load module file exists." "$WORK/out" ||
  fail "--module make after the build: $(rc) $(cat "$WORK/out")"
module compile app.prj stack.asm
[ "$(rc)" = 0 ] && grep -q "^stack.asm$" "$WORK/out" && ! grep -q "^main.c$" "$WORK/out" ||
  fail "--module compile of one source: $(rc) $(cat "$WORK/out")"
module make missing.prj
[ "$(rc)" = 2 ] || fail "--module make of a missing project exit $(rc)"
starts > /dev/null

run make app.prj
[ "$(rc)" = 0 ] && [ -z "$(starts)" ] || fail "a second make ran a tool"
grep -q "An up-to-date load module file exists." "$WORK/out" || fail "no up-to-date block"

touch -d "+2 seconds" filter.h
run -j1 make app.prj
[ "$(starts | tr '\n' ' ')" = "qcc513s main.c qcc513s filter.c qlnk513s app.opl omf2srec app.opv " ] ||
  fail "a header touched rebuilt otherwise"

run options app.prj compiler --other "-O 1"
run make app.prj
[ "$(starts | awk '{print $1}' | sort | uniq -c | awk '{print $2 $1}' | tr '\n' ' ')" = "omf2srec1 qcc513s2 qlnk513s1 " ] ||
  fail "a compiler option changed did not recompile every C source"

run compile app.prj stack.asm
[ "$(rc)" = 0 ] && [ "$(starts | tr '\n' ' ')" = "qasm513s stack.asm " ] || fail "compile of one source"

run deps app.prj
[ "$(grep -c -- " - $P/filter.h" "$WORK/out")" = 2 ] || fail "deps: $(cat "$WORK/out")"

# A source with an error: its message, the errors summary, exit 2, no link.
cp main.c main.c.good
echo "int broken( {" >> main.c
run make app.prj
[ "$(rc)" = 2 ] || fail "a compile error gave $(rc)"
grep -q "Errors were detected." "$WORK/out" || fail "no errors summary"
starts | grep -q qlnk513s && fail "linked after an error"
mv main.c.good main.c

# A make that has nothing to do leaves the project and workspace files
# as they were.
run build app.prj
sums=$(md5sum app.prj app.wsp app.dat)
run make app.prj
[ "$(md5sum app.prj app.wsp app.dat)" = "$sums" ] || fail "an up-to-date make rewrote the project files"
starts > /dev/null

# An object folder the compiler cannot write (a file in its place, which
# stops root as well), a member whose file is gone: the tools' own
# messages and a failing result, never a crash.
mv Debug/OBJ Debug/OBJ.away && echo x > Debug/OBJ
touch -d "+4 seconds" main.c
run make app.prj
code=$(rc)
rm Debug/OBJ && mv Debug/OBJ.away Debug/OBJ
[ "$code" = 255 ] && grep -q E4207W "$WORK/err" || fail "an unusable object folder gave $code"
[ "$(md5sum app.prj app.wsp app.dat)" = "$sums" ] || fail "a refused project was dropped from the workspace file"
mv filter.c filter.c.away
run make app.prj
code=$(rc)
mv filter.c.away filter.c
[ "$code" -ge 2 ] && [ "$code" -le 3 ] || fail "a missing member file gave $code: $(cat "$WORK/out")"
starts > /dev/null

# A crashing tool: start failed (8450 is every value above 3), exit 255.
printf '#!/bin/sh\nkill -SEGV $$\n' > "$WORK/rec/qasm513s"
run build app.prj
[ "$(rc)" = 255 ] && grep -q "The start failed." "$WORK/out" || fail "a crashed tool gave $(rc)"
starts > /dev/null

# A missing tool: 8447 with its name, exit 255.
rm "$WORK/rec/qasm513s"
PATH=$WORK/rec:/usr/bin:/bin run build app.prj
[ "$(rc)" = 255 ] || fail "a missing tool gave $(rc)"
grep -q "PATH" "$WORK/out" && grep -q "(qasm513s)" "$WORK/out" || fail "no missing-tool message: $(cat "$WORK/out")"

# A member path holding a double quote cannot be named to the linker.
cp stack.asm 'st"ack.asm'
before=$(md5sum app.prj)
run add app.prj 'st"ack.asm'
run relink app.prj
[ "$(rc)" = 255 ] || fail "a quoted member linked: $(rc)"

# Bad command lines and missing files.
run make "$WORK/none.prj"
[ "$(rc)" = 2 ] || fail "a missing project gave $(rc)"
run frobnicate app.prj
[ "$(rc)" = 1 ] || fail "an unknown command gave $(rc)"

# Ctrl-C during a tool: the tool is stopped, nothing more starts, the run
# ends as aborted; one tool at a time, and with both compiles running.
# Its start is recorded before its pid: a pid seen is a start counted.
printf '#!/bin/sh\necho qcc513s "$@" >> %s/starts\necho $$ >> %s/tool.pids\nexec sleep 30\n' "$WORK" "$WORK" > "$WORK/rec/qcc513s"
chmod +x "$WORK/rec/qcc513s"
for jobs in 1 4; do
  starts > /dev/null
  rm -f "$WORK/tool.pids"
  running=$((jobs == 1 ? 1 : 2))
  "$PRJRUN" -j $jobs build app.prj > "$WORK/out" 2> "$WORK/err" &
  pid=$!
  for _ in $(seq 200); do [ "$(cat "$WORK/tool.pids" 2> /dev/null | wc -l)" = $running ] && break; sleep 0.05; done
  signal_job INT "$pid"
  began=$SECONDS
  wait $pid
  code=$?
  [ "$code" = 255 ] && [ $((SECONDS - began)) -lt 10 ] || fail "-j $jobs: Ctrl-C gave $code"
  grep -q "Aborting the processing..." "$WORK/out" && grep -q "^Ended.$" "$WORK/out" || fail "-j $jobs: Ctrl-C: $(cat "$WORK/out")"
  [ "$(starts | grep -c qcc513s)" = $running ] || fail "-j $jobs: a tool started after Ctrl-C"
  for tool in $(cat "$WORK/tool.pids"); do kill -0 "$tool" 2> /dev/null && fail "-j $jobs: a tool kept running"; done
  [ -e Debug/OBJ/main.obj ] || [ -e Debug/OPT/main.tpi ] && fail "-j $jobs: the stopped compile left its files"
done

recorders
# The assembler example: a library sub-project made by the librarian
# first, then the program linked with it; the image's reset vector is the
# one the example's makefile gives.
A=$WORK/asm
mkdir -p "$A/lib" "$WORK/mk" && cp "$SRC"/examples/{main.asm,vectors.asm} "$A"/ && cp "$SRC"/examples/sum.asm "$A/lib/" &&
  cp "$SRC"/examples/{main.asm,vectors.asm,sum.asm,Makefile} "$WORK/mk/" && cd "$A" || exit 1
run new app --chip KQ51242
run add app.prj main.asm vectors.asm
run new lib/sumlib.prj --chip KQ51242 --kind 3 --workspace app.wsp
[ "$(rc)" = 0 ] && [ -f lib/sumlib.prj ] || fail "new into a workspace: $(cat "$WORK/err")"
run add --project sumlib app.wsp lib/sum.asm
run link app.wsp app sumlib
[ "$(rc)" = 0 ] || fail "link: $(cat "$WORK/err")"
run link app.wsp sumlib app
[ "$(rc)" = 2 ] && grep -q E4310W "$WORK/err" || fail "a link closing a cycle was taken"
run options app.wsp linker --other "-check_SCF -sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_ -fill 0xFF8000/0xFFFFCF,0xFF -cs 0xFF8000/0xFFFFCF,CRC16,@0xFFFFD0"
run convert app.wsp srec
starts > /dev/null
run -j 1 build app.wsp
[ "$(rc)" = 0 ] || fail "asm build: $(cat "$WORK/out")"
[ "$(starts | tr '\n' ' ')" = "qasm513s sum.asm qlib513s sumlib.opb qasm513s main.asm qasm513s vectors.asm qlnk513s app.opl omf2srec app.opv " ] ||
  fail "the library was not made first"
make -s -C "$WORK/mk" M513="$LUMTRA" example.mhx > /dev/null 2>&1 || fail "the makefile's build"
# The data bytes of an S-format image at 0xFFFFDC to 0xFFFFDF.
vector() {
  awk '/^S[123]/ { w = (substr($0, 2, 1) + 1) * 2; n = strtonum("0x" substr($0, 3, 2)) - w / 2 - 1
       a = strtonum("0x" substr($0, 5, w)); for (i = 0; i < n; ++i) { x = a + i
       if (x >= 0xFFFFDC && x <= 0xFFFFDF) printf "%s", substr($0, 5 + w + 2 * i, 2) } }' "$1"
}
[ -n "$(vector Debug/ABS/app.mhx)" ] && [ "$(vector Debug/ABS/app.mhx)" = "$(vector "$WORK/mk/example.mhx")" ] ||
  fail "reset vector $(vector Debug/ABS/app.mhx), the makefile's $(vector "$WORK/mk/example.mhx")"
run make app.wsp
[ -z "$(starts)" ] || fail "the second make of the assembler example ran a tool"
touch -d "+2 seconds" lib/sum.asm
run -j 1 make app.wsp
[ "$(starts | tr '\n' ' ')" = "qasm513s sum.asm qlib513s sumlib.opb qlnk513s app.opl omf2srec app.opv " ] ||
  fail "a library source touched did not relink the program"

# A new project of the same sources with nothing but the start-up code
# added and the defaults of a new project builds without a warning (its
# sections in the chip's ROM and RAM, not over the I/O area) and runs the
# same.
D=$WORK/defaults
mkdir -p "$D" && cp "$SRC"/examples/c/{main.c,filter.c,filter.h,stack.asm} "$D"/
(cd "$D" && run new app.prj --chip KQ51242 && run add app.prj "$LUMTRA/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm &&
  run make app.prj)
[ "$(rc)" = 0 ] && grep -q "No errors were detected." "$WORK/out" && ! grep -q "W0150L" "$WORK/out" ||
  fail "a new project's defaults: exit $(rc): $(cat "$WORK/out")"
starts > /dev/null
daddr() { awk -v s="$1" '$NF == s || $NF == "@"s { print substr($1, 1, 8) }' "$D/Debug/LST/app.mp1"; }
set -- $("$BIN/ccrun" --print-simulator KQ51242)
"$BIN/simrun" "$1" -c "chip $2; session open; map 0 FF 3; map 100 4FF 3; map FF8000 FFFFFF 5" \
  -c "load $D/Debug/ABS/app.abs; reset; until __exit; read 0 1; read $(daddr _sum) 2; read $(daddr _average) 2" > "$WORK/sim"
grep -q "count=1 \[08\]" "$WORK/sim" && grep -q "count=2 \[1D 01\]" "$WORK/sim" && grep -q "count=2 \[08 00\]" "$WORK/sim" ||
  fail "the new project's module ran otherwise: $(cat "$WORK/sim")"

[ "$fails" = 0 ] && echo "all passed" || cat "$WORK/all_starts"
exit $((fails > 0))
