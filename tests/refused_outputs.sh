#!/usr/bin/env bash
# A console program whose output's name stands for a folder, a FIFO or a
# device (a link to /dev/null, where the program does not take it for
# "no output") refuses it, and its message, its number and text as they
# stand, says what stood there: the name with the system's reason ("Is a
# folder", "Is a FIFO", "Is a device"). Nothing is written in the output's
# place, and the program ends at once (a FIFO is never waited on).
#
#   refused_outputs.sh BUILD SOURCE
#
# A row: the program, the output's name, the kinds it is tried as, the
# line its output must hold (REASON the reason of the kind), the command.
set -u
build=$(cd "$1" && pwd) || exit 2
src=$(cd "$2" && pwd) || exit 2
bin=$build/bin
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/refused_outputs.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
export LUMTRA=$build/ TZ=UTC PATH=$bin:$PATH HOME=$work/home XDG_CONFIG_HOME=$work/home/config
unset LUMLANG TMPDIR tmp OPT OPT513 OPT742 INC513 INC742 OPT_QASM513S
mkdir -p "$work/home/config" "$work/tmp" && cd "$work" || exit 2
export TMP=$work/tmp
fail=0

# The inputs of the rows.
cp "$src"/examples/{main,vectors,sum}.asm . && cp "$src"/examples/c/{main.c,filter.c,filter.h} . || exit 2
cp "$src/toolchain/utils/qscv513s/tests/cases/statements/files/src/prog.asm" old.asm || exit 2
printf '@a.c\n4\tE\t_main\n->\tE\t_f\n2\tE\t_f\n' > a.stk
printf 'S1130100000102030405060708090A0B0C0D0E0F73\nS9030000FC\n' > low.mhx
chip=(-cpu KQ51242)
{
  for f in main vectors sum; do qasm513s -g "${chip[@]}" "$f.asm" || exit 2; done
  qlib513s -g "${chip[@]}" -a sum.obj example.lib &&
    qlnk513s -g "${chip[@]}" -sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_ -l example.lib -o example main.obj \
      vectors.obj && omf2srec example.abs
} > fixture.out 2>&1 || { echo "the fixture cannot be made"; cat fixture.out; exit 2; }

reason() {
  case $1 in
    folder) echo "Is a folder" ;;
    fifo) echo "Is a FIFO" ;;
    device) echo "Is a device" ;;
  esac
}

# row NAME TARGET KINDS LINE COMMAND...
row() {
  local name=$1 target=$2 kinds=$3 line=$4 kind want out status started took
  shift 4
  for kind in $kinds; do
    rm -rf "$target"
    case $kind in
      folder) mkdir "$target" ;;
      fifo) mkfifo "$target" ;;
      device) ln -s /dev/null "$target" ;;
    esac
    want=${line//REASON/$(reason "$kind")}
    started=$(date +%s%N)
    out=$(timeout -k 1 10 "$@" 2>&1 < /dev/null)
    status=$?
    took=$((($(date +%s%N) - started) / 1000000))
    if [ "$status" = 124 ] || [ "$status" = 137 ] || [ "$took" -ge 10000 ]; then
      echo "FAIL: $name, $kind: not refused within 10 s"
      fail=1
    elif [ "$status" = 0 ]; then
      echo "FAIL: $name, $kind: exit 0"
      fail=1
    fi
    case "$out" in
      *"$want"*) ;;
      *)
        echo "FAIL: $name, $kind: not \"$want\" but:"
        echo "$out" | sed 's/^/    /'
        fail=1
        ;;
    esac
    # What stood there still stands, as it was.
    case $kind in
      folder) [ -d "$target" ] && [ -z "$(ls -A "$target")" ] ;;
      fifo) [ -p "$target" ] ;;
      device) [ -L "$target" ] && [ "$(readlink "$target")" = /dev/null ] ;;
    esac || { echo "FAIL: $name, $kind: the $kind was replaced or written into"; fail=1; }
  done
  rm -rf "$target"
}

all="folder fifo device"
row qasm513s main.obj "$all" "*** F9952A: Cannot open file : main.obj (REASON)" qasm513s "${chip[@]}" main.asm
row qasm513s.list main.lst "$all" "*** F9952A: Cannot open file : main.lst (REASON)" \
  qasm513s "${chip[@]}" -lf main.lst main.asm
row qlnk513s linked.abs "$all" "*** F9015L: Can not create output file : linked.abs (REASON)" \
  qlnk513s "${chip[@]}" -sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_ -l example.lib -o linked main.obj vectors.obj
row qlnk513s.map linked.mp1 "$all" "linked.mp1 (REASON)" \
  qlnk513s "${chip[@]}" -sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_ -l example.lib -o linked -m linked.mp1 main.obj vectors.obj
row qlib513s new.lib "$all" "new.lib (REASON)" qlib513s "${chip[@]}" -a sum.obj new.lib
row qlib513s.extract taken.obj "$all" "taken.obj (REASON)" qlib513s "${chip[@]}" -x sum,taken.obj example.lib
row omf2srec image.mhx "$all" "*** F0113U: Can not open file : image.mhx (REASON)" omf2srec -o image.mhx example.abs
row omf2hex image.hex "$all" "*** F0113U: Can not open file : image.hex (REASON)" omf2hex -o image.hex example.abs
row srec2ihex image.ihx "$all" "*** F0113U: Can not open file : image.ihx (REASON)" srec2ihex -o image.ihx low.mhx
# A folder given to -o is an option that names a folder (F0103U).
row srec2bin rom.bin "fifo device" "rom.bin (REASON)" srec2bin -ran 0xFF8000,0xFFFFFF -o rom.bin example.mhx
# A folder given to -o is the folder the converted sources go to.
row qscv513s conv.asm "fifo device" "*** F9003V : File write error. (old.asm) conv.asm (REASON)" qscv513s -o conv.asm old.asm
row tavrotool report.txt "$all" "*** W1001N: cannot open file \`report.txt' (REASON)" tavrotool -all -o report.txt a.stk
row chkdrv chk.txt "$all" "*** F4010D: Can't create message file (chk.txt: REASON)" chkdrv --cc qcc513 --o chk.txt filter.c
row qcc513s f.obj "$all" "*** E4019D : can't unlink the file(f.obj: REASON)" qcc513s "${chip[@]}" -c -o f.obj filter.c
row anadrv filter.q "$all" "anadrv: filter.q: REASON" anadrv -arc=513 -c filter.c
# The debugger's outputs: its number and text, the reason after the name.
cannot='*** E4203S: the file cannot be opened'
row dbgrun.save image.bin "$all" "$cannot \"image.bin\" (REASON)" dbgrun Wv513f3 -c '.map 0 FFFF 3' -c 'SAVE image.bin, 0..FF'
row dbgrun.alias names.lst "$all" "$cannot \"names.lst\" (REASON)" dbgrun Wv513f3 -c 'SAVE/ALIAS names.lst'
row dbgrun.registers regs.rgt "$all" "$cannot \"regs.rgt\" (REASON)" dbgrun Wv513f3 -c 'CMD SAVEREG=regs.rgt'
row dbgrun.log session.log "$all" "$cannot \"session.log\" (REASON)" dbgrun Wv513f3 -c 'SET LOGGING /APPEND session.log'

[ "$fail" = 0 ] && echo "every refusal told its cause"
exit "$fail"
