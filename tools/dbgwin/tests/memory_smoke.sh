#!/usr/bin/env bash
# The memory window under an Xvfb of its own, leaving PNGs in the
# screenshot folder: on Wv513f3 with a C program built with debug
# directives and stopped in a function after steps, two panes with the
# units the steps changed coloured, a bookmark and the ASCII column, a
# jump to an address from its Jump dialog and the call stack's dialog; on
# Wd513s1, which has no access check, memory all the same (the bytes past
# its memory map's end as unreadable).
#
#   memory_smoke.sh DBGWIN BIN_DIR SOURCE_DIR SHOT_DIR
set -u
dbgwin=$1 bin=$2 src=$3 shots=$4
. "$(dirname "$0")/xvfb_session.sh"

cat > fill.c << 'PROGRAM'
char message[16] = "memory window";
int counts[8];

void fill(int n)
{
    int i;
    for (i = 0; i < 8; i++)
        counts[i] = n + i;
    message[0] = 'M';
}

int main(void)
{
    fill(0x40);
    return 0;
}
PROGRAM
"$bin/ccrun" -X -g -chip KQ51242 -keep keep fill.c > cc.out 2>&1 || { echo "the program did not build"; cat cc.out; exit 1; }
symbol() { awk -v s="@_$1" '$NF == s { print substr($1, 3, 6) }' keep/fill.map; }
fill=$(symbol fill) counts=$(symbol counts)
[ -n "$fill" ] && [ -n "$counts" ] || { echo "no symbols in the map"; cat keep/fill.map; exit 1; }

# The pane's caret starts on the data: Left six times reaches the first
# digit of the address column, where the address is typed.
type_address() {
  for _ in 1 2 3 4 5 6; do echo "key Left"; done
  local a=$1
  for i in 0 1 2 3 4 5; do echo "key ${a:$i:1}"; done
}

{
  echo "command 35421"   # the memory window
  echo "until-focus 10000 memory_pane"
  echo "command 35530"   # 16 bytes a line
  type_address "${counts:0:4}00"
  echo "command 35781"   # split
  echo "until-focus 10000 memory_pane"
  echo "command 35424"   # bytes in the lower pane
  echo "command 35530"
  type_address "${counts:0:4}00"
  # The eight ints after a step through the loop, then a bookmark over
  # the message's first four bytes.
  for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20; do echo "command 35552"; echo "until-idle 30000"; done
  # The stop brings the disassembly window to the front, with the keys.
  echo "until-focus 10000 disasm_grid"
  echo "key Down"
  for _ in 1 2 3 4 5 6 7 8 9 10; do echo "key Right"; done
  for _ in 1 2 3 4 5 6 7; do echo "key Shift+Right"; done
  echo "answer dialog 2131 set 2753 message ok"   # the bookmark's name
  echo "command 35533"
  echo "until-closed 30000"
  echo "shot $shots/dbgwin_memory.png"
  echo "quit"
} > memory.txt
# Jump... from the memory window names it, and it moves there; then the
# call stack of the stop in fill, in its dialog.
cat > jump.txt << SCRIPT
command 35421
answer dialog 2021 set 2569 "H'1A0" ok shot $shots/dbgwin_memory_jump_dialog.png
command 35318
until-closed 30000
shot $shots/dbgwin_memory_jumped.png
command 35610
screen $shots/dbgwin_call_stack.png
quit
SCRIPT
# A set-up file that gives the memory window room for both panes.
printf 'command 35421\nquit\n' > prepare.txt
run prepare 0 --answer yes --setup "$work/kept.sup" Wv513f3
sed -i 's/^MemorySize=.*/MemorySize=0 0 1000 540\r/' kept.sup
run memory 0 --answer yes --setup "$work/kept.sup" Wv513f3 -c "LOAD keep/fill.abs" -c "SET BREAK $fill" -c "GO"
shot_ok dbgwin_memory.png
run jump 0 --answer yes --setup "$work/kept.sup" Wv513f3 -c "LOAD keep/fill.abs" -c "SET BREAK $fill" -c "GO"
shot_ok dbgwin_memory_jump_dialog.png dbgwin_memory_jumped.png dbgwin_call_stack.png

{
  echo "command 35421"
  echo "shot $shots/dbgwin_memory_wd513s1.png"
  echo "quit"
} > direct.txt
# A kept layout of the command window alone: the first start's register
# window would read the register banks past this map's end.
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wd513s1.dll\r\nMonitor Load=0\r\n[Window]\r\nFlag=Enable\r\nLayer0=1007,\r\n' > direct.sup
run direct 0 --answer yes --setup "$work/direct.sup" Wd513s1 -c "SET MEMORY 0 = H'4D, H'45, H'4D, H'4F, H'52, H'59"
shot_ok dbgwin_memory_wd513s1.png

exit "$fail"
