#!/usr/bin/env bash
# The analyser as a person sees it: CINSPECT under an Xvfb of its own,
# driven by UI scripts, leaving PNGs in the screenshot folder. Its bars
# are resized by their splitters, the message bar floated, the project
# bar hidden and shown; closed and started again, the layout is back as
# it was closed. A project of the example sources opens into the project
# tree, its stack files listed in the details dialog; once with the
# Japanese texts; and once with a damaged settings store, which gives
# the defaults and a line on standard error.
#
#   smoke.sh CINSPECT SHOT_DIR
set -u
cinspect=$1 shots=$2
program=$cinspect smoke=cinspect_smoke screen=1280x900
. "$(dirname "$0")/../../../tests/xvfb_session.sh"
unset LUMLANG LUMTRA
examples=$(cd "$(dirname "$0")/../../../examples/c" && pwd)
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/c inspector.reg"

# The project: the example's sources and header, and a stack file for
# each of a dozen sources, so that their list is long enough for the
# details dialog.
mkdir -p "$work/demo/out"
for i in $(seq 1 12); do echo "stack" > "$work/demo/out/unit$i.stk"; done
cp "$examples/main.c" "$examples/filter.c" "$examples/filter.h" "$work/demo/"
{
  echo "[Header]"
  echo "OutputDir=$work/demo/out"
  echo "FullPathName=$work/demo/demo.anp"
  echo "VersionInfo=V3.0.0.0"
  echo "[Option\\Int]"
  echo "SelectedTool=1"
  echo "b_TAVR=1"
  echo "[Elements\\Num]"
  echo "SrcNum=2"
  echo "HNum=1"
  echo "StkNum=12"
  echo "[Elements\\Src]"
  echo "File1=$work/demo/main.c*c"
  echo "File2=$work/demo/filter.c*c"
  echo "[Elements\\H]"
  echo "File1=$work/demo/filter.h"
  echo "[Elements\\Stk]"
  for i in $(seq 1 12); do echo "File$i=$work/demo/out/unit$i.stk"; done
} > "$work/demo/demo.anp"

# First start: the splash over the starting window, the default layout;
# the project bar widened and the message bar heightened by their
# splitters, the message bar floated, the project bar hidden and shown
# again.
cat > "$work/first.txt" << EOF2
screen $shots/cinspect_splash.png
until-closed 30000 splash
shot $shots/cinspect_first_start.png
drag bar5005/splitter 120 0
drag bar5008/splitter 0 -140
command 33525
command 33520
command 33520
shot $shots/cinspect_first_changed.png
quit
EOF2
run first 0
shot_ok cinspect_splash.png cinspect_first_start.png cinspect_first_changed.png

# Second start: the same layout, without the splash.
cat > "$work/second.txt" << EOF2
until 30000 Ready
shot $shots/cinspect_second_start.png
command 33525
shot $shots/cinspect_second_docked.png
quit
EOF2
run second 0 -HIDE
shot_ok cinspect_second_start.png cinspect_second_docked.png
grep -q 'WindowPos' "$store" || { echo "no window placement kept"; fail=1; }

# The project: its stack files in the details dialog, then the tree.
cat > "$work/project.txt" << EOF2
answer dialog 628 ok shot $shots/cinspect_details.png
answer dialog 628 ok
until-closed 30000
until 30000 filter.h
shot $shots/cinspect_project.png
answer message no
quit
EOF2
run project 0 -hide "$work/demo/demo.anp"
shot_ok cinspect_details.png cinspect_project.png

cat > "$work/sjis.txt" << EOF2
answer dialog 628 ok
answer dialog 628 ok
until-closed 30000
until 30000 filter.h
shot $shots/cinspect_sjis.png
answer message no
quit
EOF2
LUMLANG=SJIS run sjis 0 /hide "$work/demo/demo.anp"
shot_ok cinspect_sjis.png

# A new project of the example sources: named in the new-project dialog,
# its sources chosen in the add-files dialog, two more added afterwards
# (with the stack-file kind refused once), saved and closed; opened again
# from the command line it shows the same tree.
mkdir -p "$work/made/src"
cp "$examples/main.c" "$examples/filter.c" "$examples/filter.h" "$work/made/src/"
printf 'int extra(void) { return 1; }\n' > "$work/made/src/extra.c"
cat > "$work/newproject.txt" << EOF2
answer dialog 611 set 1107 example set 1108 "$work/made/example" ok shot $shots/cinspect_new_project.png
answer dialog 660 set 1152 "\\"main.c\\" \\"filter.c\\"" ok
command 33397
until-closed 30000
answer dialog 660 select 1352 3 set 1152 "\\"filter.h\\"" ok
answer message ok
answer dialog 660 select 1352 0 set 1152 "\\"filter.h\\" \\"extra.c\\"" ok shot $shots/cinspect_add_files.png
command 33540
until-closed 30000
until 30000 extra.c
shot $shots/cinspect_made_project.png
command 33401
command 33388
quit
EOF2
# Started in the sources' folder, where the add-files dialog opens.
cd "$work/made/src"
run newproject 0 -hide
cd - > /dev/null
shot_ok cinspect_new_project.png cinspect_add_files.png cinspect_made_project.png
anp="$work/made/example/example.anp"
grep -q '^SrcNum=3' "$anp" && grep -q '^HNum=1' "$anp" || { echo "the saved project lacks its files"; cat "$anp"; fail=1; }
for f in QCC742CMP.opt QCC513CMP.opt QCC318CMP.opt ANSI32CMP.opt Compiler513.opt; do
  [ -f "$work/made/example/$f" ] || { echo "no $f in the project folder"; fail=1; }
done
printf 'until 30000 extra.c\nshot %s\nquit\n' "$shots/cinspect_made_reopened.png" > "$work/reopen.txt"
run reopen 0 -hide "$anp"
grep -q "main.c" "$anp" && grep -q "$work/made/src/extra.c" "$anp" || { echo "the added files are not the chosen ones"; cat "$anp"; fail=1; }
shot_ok cinspect_made_reopened.png

# An IDE project of two configurations taken over: the configuration
# chosen in the list, its members in the tree, the include folders and
# macros of its option file kept in the saved project.
mkdir -p "$work/ide/src" "$work/ide/opt"
cp "$examples/main.c" "$examples/filter.c" "$examples/filter.h" "$work/ide/src/"
cat > "$work/ide/board.prj" << EOF2
[Version]
PRJVer=1
[PrjInfo]
Count=2
Active=Debug
PrjInfo-0=Debug
PrjInfo-1=Release
[CPUTYPE]
CpuSerise=Meridax513
[CPUTYPE-Release]
CpuName=KQ51304
[MEMBER-Release]
F0=1 c x src/main.c
F0-1=- src/filter.h
F1=0 c x src/filter.c
[DirInfo-Release]
OPT=opt/
EOF2
printf -- '-O 2\n-I "../shared/include"\n-D BOARD=2\n-D TRACE\n' > "$work/ide/opt/board.opc"
cat > "$work/ide.txt" << EOF2
answer dialog 661 select 1464 1 ok shot $shots/cinspect_ide_configurations.png
answer message cancel
until-closed 30000
until 30000 filter.c
shot $shots/cinspect_ide_import.png
answer dialog 611 set 1107 board set 1108 "$work/ide/analysis" ok
command 33542
quit
EOF2
run ide 0 -hide "$work/ide/board.prj"
shot_ok cinspect_ide_configurations.png cinspect_ide_import.png
grep -q '^Macro0=BOARD=2' "$work/ide/analysis/board.anp" && grep -q '^SrcNum=2' "$work/ide/analysis/board.anp" ||
  { echo "the imported project lacks its options or members"; cat "$work/ide/analysis/board.anp"; fail=1; }

# The examples' C project taken over from its own folder with a relative
# argument, its include folder set by prjrun, and no IDE settings at all:
# the chip list is the tool root's (no question), the members and the
# include folder are the project's.
ex=$work/example_ide
cp -r "$examples" "$ex"
mkdir -p "$ex/inc"
(cd "$ex" && "$(dirname "$cinspect")/prjrun" option example_c.prj include inc > /dev/null) ||
  { echo "prjrun did not set the include folder"; fail=1; }
cat > "$work/example_ide.txt" << EOF2
until 30000 filter.c
shot $shots/cinspect_example_taken_over.png
answer dialog 611 set 1107 example set 1108 "$ex/analysis" ok
command 33542
quit
EOF2
cd "$ex"
run example_ide 0 -hide example_c.prj
cd "$work"
shot_ok cinspect_example_taken_over.png
grep -q "^IncludePath0=$ex/inc" "$ex/analysis/example.anp" && grep -q "^File1=$ex/main.c" "$ex/analysis/example.anp" ||
  { echo "the example's members or include folder are not its own"; cat "$ex/analysis/example.anp"; fail=1; }
grep -q "^Chip=RQN16L" "$ex/analysis/example.anp" && grep -q "^CpuType=KQ51242" "$ex/analysis/example.anp" ||
  { echo "the example's chip was not found"; cat "$ex/analysis/example.anp"; fail=1; }

# A damaged store: defaults, and a line that names the store.
printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\C Inspector\\Settings]\n"WindowPos"="1:2:3\n"Broken' > "$store"
printf 'until 30000 Ready\nshot %s\nquit\n' "$shots/cinspect_damaged_store.png" > "$work/damaged.txt"
run damaged 0 -hide
shot_ok cinspect_damaged_store.png
grep -q "cannot be read" "$work/damaged.out" || { echo "no line for the damaged store"; cat "$work/damaged.out"; fail=1; }

exit "$fail"
