#!/usr/bin/env bash
# The disassembly and register windows as a person sees them, under an
# Xvfb of their own, leaving PNGs in the screenshot folder: on Wv513f3 the
# disassembly with coverage marks of the instructions a few steps ran and
# the register window with the registers those steps changed; on Wd513s1
# the same windows without coverage.
#
#   code_smoke.sh DBGWIN BIN_DIR SOURCE_DIR SHOT_DIR
set -u
dbgwin=$1 bin=$2 src=$3 shots=$4
. "$(dirname "$0")/xvfb_session.sh"

"$bin/qasm513s" -g -cpu KQ51242 "$src/../../../debugger/engine/commands/tests/programs/main_road.asm" > asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > lnk.out 2>&1 || {
  echo "the program did not build"; cat asm.out lnk.out; exit 1; }

# A first run on each target leaves a set-up file with the windows'
# places; they are moved apart so that each shows whole. A kept set-up
# file names its own target, which wins over the command line's.
printf 'quit\n' > places.txt
run places 0 --answer yes --setup "$work/code.sup" Wv513f3 -c ".window 1002" -c ".window 1003"
run places 0 --mcu KQ51242 --answer yes --setup "$work/code_sim.sup" Wd513s1 -c ".window 1002" -c ".window 1003"
sed -i 's/^AssemblySize=.*/AssemblySize=0 0 560 330\r/; s/^RegisterSize=.*/RegisterSize=570 0 1000 200\r/;
        s/^CommandSize=.*/CommandSize=570 210 1000 520\r/' code.sup code_sim.sup

printf 'shot %s\nquit\n' "$shots/dbgwin_code_coverage.png" > coverage.txt
run coverage 0 --answer yes --setup "$work/code.sup" Wv513f3 -c "LOAD main_road.abs" -c "SET COVERAGE FF8000..FF800D" \
  -c ".window 1002 35404" -c ".window 1003" -c "STEP 3"
shot_ok dbgwin_code_coverage.png

printf 'shot %s\nquit\n' "$shots/dbgwin_code_sim.png" > sim.txt
# The program's chip named, so that RAM lies under the register banks.
run sim 0 --mcu KQ51242 --answer yes --setup "$work/code_sim.sup" Wd513s1 -c "LOAD main_road.abs" -c ".window 1002" -c ".window 1003" \
  -c "SET BREAK FF8003" -c "GO" -c "STEP"
shot_ok dbgwin_code_sim.png

exit "$fail"
