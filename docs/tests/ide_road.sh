#!/usr/bin/env bash
# The guide's road of a new C project in the IDE ("A new C project in the
# IDE"), step by step as it is written, under an Xvfb of its own, leaving
# PNGs in the screenshot folder: File > New's file type, the new sheet
# turned from its first chip to the KQ51242, the member, Build, the
# linker's entry point and start-up object, Build again, the set-up wizard
# finished on the page after the simulator's type, the session at
# __start and, from the command window, at main; File > Exit answered
# Yes writes the project. Then the workspace opened again: Start
# Debugging leaves the program counter at 0 (the wizard's automatic load
# was not ticked) until Debug > Load Target File.
#
#   ide_road.sh HQ513S SHOT_DIR
set -u
hq=$1 shots=$2
program=$hq smoke=docs_ide_road screen=1280x900 run_timeout=180
. "$(dirname "$0")/../../tests/xvfb_session.sh"
unset LUMTRA LUMLANG M513_STAND_IN_MANAGER
cd "$work" || exit 1
dir=$work/first
mkdir -p "$dir"
printf 'int count;\nint main(void) {\n  count = 42;\n  return 0;\n}\n' > "$dir/main.c"

# The dialogs: the file type, the new sheet (its name, directory, chip
# kind and MCU), the member chooser (its file name), the project settings
# (its tabs, the linker's entry point and option text), the wizard (Next,
# Finish, the debugger list). The commands: File > New, Add Member >
# File..., Build, Setup Project..., Exit; Start Debugging, Load Target
# File, View > Command.
file_type=1310 sheet=5206 chooser=5205 settings=5284 wizard=5271 next=12324 finish=12325 kinds=5881
cat > road.txt << EOF
until-closed 30000 splash
answer dialog $file_type shot $shots/guide-road-file-type.png ok
answer dialog $sheet shot $shots/guide-road-sheet.png set 5456 first set 5455 $dir select 5453 4 select 5454 0 ok
command 33000
until 30000 "first.prj"
answer dialog $chooser set 1152 main.c ok
command 33324
until 30000 main.c
command 33346
until 60000 No errors were detected.
answer dialog $settings select 12320 4 set 5762 __start set 5764 "\"%(ENV[LUMTRA])/lib/513/crt0_513.obj\"" shot $shots/guide-road-linker.png ok
command 33330
until-closed 30000 dialog5284
command 33346
until 60000 No errors were detected.
answer dialog $wizard $next select $kinds 1 $next $next shot $shots/guide-road-wizard-finish.png $finish
command 35573
until 30000 IP=H'FF8000
command 35476
until-focus 10000 output
key Tab
until-focus 10000 input
type SET BREAK main
key Return
until-focus 10000 input
type GO
key Return
until 30000 Break at main
shot $shots/guide-road-main.png
answer message yes
command 33026
EOF
run road 0
shot_ok guide-road-file-type.png guide-road-sheet.png guide-road-linker.png guide-road-wizard-finish.png \
  guide-road-main.png
for f in first.wsp first.prj first.dat; do
  [ -f "$dir/$f" ] || { echo "File > Exit answered Yes wrote no $f"; ls -R "$dir"; cat road.out; fail=1; }
done

cat > again.txt << EOF
until 30000 "first.prj"
until-closed 30000 splash
command 35573
until 60000 IP=H'000000
shot $shots/guide-road-again.png
command 35575
until 30000 IP=H'FF8000
shot $shots/guide-road-loaded.png
answer message no
answer message no
quit
EOF
run again 0 "$dir/first.wsp"
shot_ok guide-road-again.png guide-road-loaded.png
exit "$fail"
