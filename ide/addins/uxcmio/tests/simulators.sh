#!/usr/bin/env bash
# The plug-in host on the real fast simulators: a program assembled by
# qasm513s and linked by qlnk513s reads the sample peripheral's counter
# and writes it to the peripheral's port, on Wv513f3 and Wv513f1 driven by
# simrun; the port's last value is the cycles run over the period (the
# last partial period not counted). With EXT_Interface switched off
# nothing reaches the peripheral. The choice is written as the settings
# dialog writes it, into the registry store of a private profile.
#
# The same through dbgrun, a debug session as the IDE's debugger opens
# it: the session clears the map and maps only the program's sections, so
# the program's RAM and the peripheral's words are the internal block the
# clear leaves. The program counts the peripheral's interrupts in RAM and
# stops when the counter reads 20: the count, the port and the cycles run
# over the period all say 20; switched off, nothing counts.
#
#   simulators.sh BIN_DIR SAMPLE_PERIPHERAL SOURCE_DIR
set -u
bin=$1 sample=$2 src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export XDG_CONFIG_HOME="$work/cfg"
fail=0
cp "$src/periph_loop.asm" .
"$bin/qasm513s" -g -cpu KQ51242 periph_loop.asm > asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o periph_loop.abs periph_loop.obj > lnk.out 2>&1 ||
  { echo "the program did not build"; cat asm.out lnk.out; exit 1; }
cp "$src/periph_count.asm" .
"$bin/qasm513s" -g -cpu KQ51242 periph_count.asm > asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o periph_count.abs periph_count.obj > lnk.out 2>&1 ||
  { echo "the counting program did not build"; cat asm.out lnk.out; exit 1; }
store() {  # store FLAG
  local d="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax"
  mkdir -p "$d"
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\EXT_Interface]\n"PathName"="%s"\n"Flag"=dword:%08x\n' \
    "$sample" "$1" > "$d/meridax513.reg"
}
export MSDI_PERIPH_PERIOD=100 MSDI_PERIPH_OUTPUT="$work/port.txt"
session() {  # session TARGET
  "$bin/simrun" "$1" -c "session open; map 0 FFFF 3; map FF0000 FFFFFF 7; load periph_loop.abs; call WvdiEnvSendCommand 3 2 0; go 10000; timer" 2>&1
}
store 0
for target in Wv513f3 Wv513f1; do
  rm -f port.txt
  out=$(session "$target")
  total=$(printf '%s\n' "$out" | sed -n 's/^timer = .* total=\([0-9]*\) .*/\1/p')
  [ -n "$total" ] || { echo "$target: no timer line"; printf '%s\n' "$out"; fail=1; continue; }
  [ -s port.txt ] || { echo "$target: nothing reached the port"; printf '%s\n' "$out"; fail=1; continue; }
  last=$((16#$(tail -n 1 port.txt)))
  # The last read comes at most one loop (a few cycles) before the end.
  want=$((total / 100))
  if [ "$last" -ne "$want" ] && [ "$last" -ne $((want - 1)) ]; then
    echo "$target: the port's last value is $last, $total cycles over 100 give $want"
    fail=1
  fi
done
debug() {  # debug TARGET; an endless wait is stopped at the 20th poll
  "$bin/dbgrun" --stop-after 20 --mcu KQ51242 "$1" -c "SET MAP 0..FF" -c "LOAD periph_count.abs" \
    -c "SET BREAK done" -c "GO" -c ".timer" -c ".mem 200 2" 2>&1
}
for target in Wv513f3 Wv513f1; do
  rm -f port.txt
  out=$(debug "$target")
  cycles=$(printf '%s\n' "$out" | sed -n 's/^From Initialize: *\([0-9]*\)\[Cycle\]/\1/p' | head -n 1)
  if ! printf '%s\n' "$out" | grep -q '^Break at done(' ||
    ! printf '%s\n' "$out" | grep -q '^000200  14 00$' || [ "$(tail -n 1 port.txt 2> /dev/null)" != 14 ] ||
    [ -z "$cycles" ] || [ $((cycles / 100)) -ne 20 ]; then
    echo "$target in a debug session: 20 interrupts counted, the port at 14 and 20 periods run expected"
    printf '%s\n' "$out"
    tail -n 1 port.txt 2> /dev/null
    fail=1
  fi
done
store 1
rm -f port.txt
session Wv513f3 > off.out
[ -e port.txt ] && { echo "switched off, the peripheral still ran"; fail=1; }
grep -q '^timer = 0 ' off.out || { echo "switched off, the session did not run"; cat off.out; fail=1; }
debug Wv513f3 > off.out
if [ -e port.txt ] || ! grep -q '^000200  00 00$' off.out; then
  echo "switched off, the debug session still counted"
  cat off.out
  fail=1
fi
exit "$fail"
