#!/bin/sh
# `make demo`: builds the two example projects with the built tools in a
# fresh folder of the build tree, once with their Makefiles and once as
# the IDE's workspace examples.wsp with prjrun, whose images must be byte
# for byte the Makefiles', and shows what they made: the map lists,
# the ROM ranges of the images when srec_info is there, what the C
# example left after its run on the simulator of its chip's core, and the
# transcript of a debugging session on it (dbgrun with c/debug.prc: a
# break at a C function, the source line, the call stack, the locals, a
# line step, a variable, the run to the end). It fails when a step of
# either build, of the run or of the debugging session fails, an image
# is missing or the workspace's differs, so a broken example cannot pass
# for a demonstration; `make check` runs it as a test.
BUILD=${BUILD:-build}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$BUILD" && pwd) || exit 1
work=${DEMO_WORK:-$root/demo}
# A fresh folder: an output left by an earlier demo must not stand in for
# one this run failed to write.
rm -rf "$work"
mkdir -p "$work/c" && cp "$here/Makefile" "$here"/*.asm "$work/" &&
  cp "$here/c/Makefile" "$here"/c/*.c "$here"/c/*.h "$here"/c/*.asm "$here"/c/*.prc "$work/c/" || exit 1
# The workspace and its projects in a folder of their own, as a checkout
# holds them.
ide=$work/workspace
mkdir -p "$ide/c" && cp "$here/examples.wsp" "$here"/*.prj "$here"/*.dat "$here"/*.asm "$ide/" &&
  cp "$here"/c/*.prj "$here"/c/*.dat "$here"/c/*.sup "$here"/c/*.c "$here"/c/*.h "$here"/c/*.asm "$ide/c/" || exit 1
make --no-print-directory -C "$work" M513="$root" || { echo "*** demo: the example project did not build"; exit 1; }
for f in example.abs example.mhx example.hex; do
  [ -s "$work/$f" ] || { echo "*** demo: $f was not written"; exit 1; }
done
make --no-print-directory -C "$work/c" M513="$root" || { echo "*** demo: the C example did not build"; exit 1; }
for f in example_c.abs example_c.mhx example_c.hex; do
  [ -s "$work/c/$f" ] || { echo "*** demo: c/$f was not written"; exit 1; }
done
# The same images from the workspace: its projects made by prjrun as the
# IDE makes them (the tools along the tool root's bin/, the manager's
# settings of a folder of the demo's own), each without a warning.
for p in example example_c; do
  (cd "$ide" && LUMTRA=$root XDG_CONFIG_HOME=$work/settings PATH="$root/bin:$PATH" \
    "$root/bin/prjrun" --project "$p" make examples.wsp) > "$work/prjrun-$p.out" 2>&1 &&
    grep -q '^No errors were detected\.' "$work/prjrun-$p.out" ||
    { cat "$work/prjrun-$p.out"; echo "*** demo: prjrun did not make $p of examples.wsp without a warning"; exit 1; }
done
cmp "$work/example.mhx" "$ide/Debug/example.mhx" && cmp "$work/c/example_c.mhx" "$ide/c/Debug/example_c.mhx" ||
  { echo "*** demo: the images of examples.wsp differ from the Makefiles'"; exit 1; }
make --no-print-directory -s -C "$work/c" M513="$root" run > "$work/c/run.out" 2>&1 ||
  { cat "$work/c/run.out"; echo "*** demo: the C example did not run"; exit 1; }

# The value of read line N of simrun ("read ADDR = 0 count=K [LO HI]"),
# low byte first, in decimal.
value() {
  bytes=$(grep '^read ' "$work/c/run.out" | sed -n "$1p" | sed -n 's/.*count=[0-9]* \[\([^]]*\)\].*/\1/p')
  [ -n "$bytes" ] || return 0
  v=0 shift=0
  for b in $bytes; do
    v=$((v + (0x$b << shift)))
    shift=$((shift + 8))
  done
  echo "$v"
}
port=$(value 1)
sum=$(value 2)
average=$(value 3)
grep -q '^until __exit go .* cause=5 ' "$work/c/run.out" && [ -n "$sum" ] ||
  { cat "$work/c/run.out"; echo "*** demo: the C example's run did not reach _exit"; exit 1; }

# The debugging session: every line of debug.prc must run (dbgrun ends
# with 1 when one shows an error), and it must stop where it says.
make --no-print-directory -s -C "$work/c" M513="$root" debug > "$work/c/debug.out" 2>&1 &&
  grep -q '^Break at weighted_sum(' "$work/c/debug.out" &&
  grep -q '^Break at filter\.c\$5(' "$work/c/debug.out" &&
  grep -q '^Break at __exit(' "$work/c/debug.out" ||
  { cat "$work/c/debug.out"; echo "*** demo: debugging the C example failed"; exit 1; }

echo
sed -n '/Mapping List/,/Symbol List/p' "$work/example.mp1" | sed '$d'
sed -n '/Mapping List/,/Symbol List/p' "$work/c/example_c.mp1" | sed '$d'
if command -v srec_info > /dev/null; then
  echo
  srec_info "$work/example.mhx"
  srec_info "$work/example.hex" -intel
  srec_info -disable-sequence-warnings "$work/c/example_c.mhx"
  srec_info -disable-sequence-warnings "$work/c/example_c.hex" -intel
fi
echo
echo "demo: the images are $work/example.mhx and $work/example.hex,"
echo "      and of the C example $work/c/example_c.mhx and $work/c/example_c.hex"
echo "demo: prjrun made the same images from the workspace examples.wsp ($ide)"
echo "demo: the C example ran to _exit on the simulator: sum $sum, average $average, port 0 $port"
echo
echo "demo: debugging the C example with dbgrun and c/debug.prc:"
cat "$work/c/debug.out"
if [ -x "$root/bin/dbgwin" ]; then
  echo "demo: the same session in the debugger window program:" \
    "(cd $work/c && $root/bin/dbgwin --mcu KQ51242 $(set -- $("$root/bin/ccrun" --print-simulator KQ51242) && echo "$1") debug.prc)"
fi
