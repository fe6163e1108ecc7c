#!/usr/bin/env bash
# The plug-in host on the real fast simulators: a program assembled by
# qasm513s and linked by qlnk513s reads the sample peripheral's counter
# and writes it to the peripheral's port, on Wv513f3 and Wv513f1 driven by
# simrun; the port's last value is the cycles run over the period (the
# last partial period not counted). With EXT_Interface switched off
# nothing reaches the peripheral. The choice is written as the settings
# dialog writes it, into the registry store of a private profile.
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
store 1
rm -f port.txt
session Wv513f3 > off.out
[ -e port.txt ] && { echo "switched off, the peripheral still ran"; fail=1; }
grep -q '^timer = 0 ' off.out || { echo "switched off, the session did not run"; cat off.out; fail=1; }
exit "$fail"
