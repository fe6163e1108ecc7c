#!/usr/bin/env bash
# The example workspace in Hq513s, as a person debugs it, under an Xvfb of
# its own (no window manager), leaving PNGs in the screenshot folder. The
# workspace and main.c are given as the user types them in the
# workspace's folder (relative names); the build and Start debugging stop
# at main. Then, by PART:
#   windows: View > Memory asks where and opens the memory window at the
#     address typed; with another window brought to the front, a double
#     click on its address column makes the memory window the active one
#     and its Jump... starts on that window's address, and moves it;
#     Jump... sent by its id reaches the memory window.
#   session: a break at __exit and a run to it, sum on watch 1; Edit
#     Value on it (a double click) shows its value and an unchanged OK
#     keeps it, a value typed through the command is written (a procedure
#     prints each); RESET and GO on the shipped set-up stop at main's
#     break again, and GO runs on to __exit.
#
#   smoke_example.sh HQ513S SOURCE_DIR SHOT_DIR PART
set -u
hq=$1 src=$2 shots=$3 part=$4
case $part in
  windows | session) ;;
  *) echo "smoke_example.sh: no part $part"; exit 2 ;;
esac
program=$hq smoke=hq513s_example_$part screen=1280x900
. "$src/tests/xvfb_session.sh"
unset LUMTRA LUMLANG
cd "$work" || exit 1
mkdir -p ex/c
cp "$src"/examples/examples.wsp "$src"/examples/*.prj "$src"/examples/*.dat "$src"/examples/*.asm ex/ &&
  cp "$src"/examples/c/*.prj "$src"/examples/c/*.dat "$src"/examples/c/*.sup "$src"/examples/c/*.prc \
    "$src"/examples/c/*.c "$src"/examples/c/*.h "$src"/examples/c/*.asm ex/c/ || exit 1

# The jump dialog and its place; the edit-variable dialog and its value;
# the watch dialog and its expression.
jump=2021 place=2569 edit_value=2144 value_edit=2831 watch=2147 watch_name=2844
# View > Memory, the command window, the windows' Jump..., Watch...,
# Edit Value, Run a procedure file, Go, Reset, Build, Start debugging.
view_memory=35421 view_command=35476 jump_command=35318 add_watch=35437 edit=35438 run_procedure=35201 go=35550 reset=35571
build=36608 start_debug=35573

# Once the workspace is open and main.c's text in the editor (a relative
# name the open of the workspace must not take from the project's folder:
# a message that it does not exist has no answer here), Build until no
# error, Start debugging until the stop at main.
cat > ide.txt << EOF
until 30000 example_c
until-closed 30000 splash
until 10000 sum = weighted_sum(samples, weights, SAMPLES);
key Escape
command $build
until 120000 No errors were detected.
command $start_debug
until 60000 Break at main
EOF

if [ "$part" = windows ]; then
  # The memory window at E000, then the command window in front of it; a
  # double click on the memory window's address column: its jump dialog
  # starts on that window's address with the window entry on Memory, and
  # moves it to FF8100. Jump... sent as a command reaches the memory
  # window, now the active one, and shows its dialog. (A dialog that did
  # not come would leave its answer to the close's questions, and fail.)
  cat >> ide.txt << EOF
answer dialog $jump screen $shots/hq513s_example_view_memory.png set $place E000 ok
command $view_memory
until-closed 30000 dialog$jump
until 30000 Memory
shot $shots/hq513s_example_memory.png
command $view_command
answer dialog $jump screen $shots/hq513s_example_memory_jump.png set $place FF8100 ok
double memory_pane 12 30
until-closed 30000 dialog$jump
shot $shots/hq513s_example_memory_moved.png
answer dialog $jump screen $shots/hq513s_example_jump_command.png cancel
command $jump_command
EOF
  pngs="hq513s_example_view_memory.png hq513s_example_memory.png hq513s_example_memory_jump.png hq513s_example_memory_moved.png hq513s_example_jump_command.png"
else
  # The procedures: a break at the end of the program, and the value
  # printed where no window shows it as the watch does. An unchanged OK
  # keeps the value the dialog showed; a value typed is written: so the
  # first showed sum's own.
  printf 'SET BREAK __exit\r\n' > exit.prc
  printf 'PRINTF "sum kept %%X\\n", sum\r\n' > kept.prc
  printf 'PRINTF "sum set %%X\\n", sum\r\n' > set.prc
  cat >> ide.txt << EOF
answer file $work/exit.prc
command $run_procedure
command $go
until 30000 Break at __exit
answer dialog $watch set $watch_name sum ok
command $add_watch
until 10000 sum = H'
answer dialog $edit_value screen $shots/hq513s_example_edit_value.png ok
double tree 30 8
until-closed 30000 dialog$edit_value
answer file $work/kept.prc
command $run_procedure
until 5000 sum kept 11D
drag tree 30 8
answer dialog $edit_value set $value_edit H'0123 ok
command $edit
until 10000 sum = H'0123
answer file $work/set.prc
command $run_procedure
until 5000 sum set 123
command $view_command
shot $shots/hq513s_example_value_kept.png
command $reset
command $go
until 30000 Break at main
command $go
until 30000 Break at __exit
shot $shots/hq513s_example_reset_go.png
EOF
  pngs="hq513s_example_edit_value.png hq513s_example_value_kept.png hq513s_example_reset_go.png"
fi
# The close's questions whether to save are answered No.
printf 'answer message no\nanswer message no\nquit\n' >> ide.txt
cd ex || exit 1
run ide 0 examples.wsp c/main.c
cd "$work" || exit 1
# shellcheck disable=SC2086
shot_ok $pngs
exit "$fail"
