#!/usr/bin/env bash
# The example workspace in the IDE as a new user meets it, under an Xvfb
# of its own, leaving PNGs in the screenshot folder: Hq513s opens
# examples/examples.wsp as it stands in the tree, Build builds its active
# project, the C example (no warning, the module and its image written),
# and Start debugging opens a session on the simulator from the
# project's set-up file, loads the program and runs it to main, whose
# line the source window of main.c shows.
#
#   ide_smoke.sh HQ513S SOURCE_DIR SHOT_DIR
set -u
hq=$1 src=$2 shots=$3
program=$hq smoke=examples_ide screen=1280x900
. "$src/tests/xvfb_session.sh"
# A user's terminal names neither the tool root nor a language.
unset LUMTRA LUMLANG
cd "$work" || exit 1

# The workspace as a clean checkout holds it.
mkdir -p ex/c
cp "$src"/examples/examples.wsp "$src"/examples/*.prj "$src"/examples/*.dat "$src"/examples/*.asm ex/ &&
  cp "$src"/examples/c/*.prj "$src"/examples/c/*.dat "$src"/examples/c/*.sup "$src"/examples/c/*.prc \
    "$src"/examples/c/*.c "$src"/examples/c/*.h "$src"/examples/c/*.asm ex/c/ || exit 1

# Once the workspace is open (its active project in the build bar) and
# a key has put the splash away, Build (36608) until the output window's summary says no error and no
# warning; Start debugging (35573) until the session stops at main. The
# close's questions whether to save are answered No.
cat > ide.txt << EOF
until 30000 example_c
key Escape
command 36608
until 120000 No errors were detected.
shot $shots/examples-ide-build.png
command 35573
until 60000 Break at main
shot $shots/examples-ide-debug.png
answer message no
answer message no
quit
EOF
run ide 0 "$work/ex/examples.wsp"
shot_ok examples-ide-build.png examples-ide-debug.png
for f in example_c.abs example_c.mhx; do
  [ -s "ex/c/Debug/$f" ] || { echo "Build wrote no c/Debug/$f"; ls -R ex; cat ide.out; fail=1; }
done
exit "$fail"
