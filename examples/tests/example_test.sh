#!/usr/bin/env bash
# The example project end to end: it builds with the tools of the build
# tree; its code lies in ROM and its data in RAM; the fill, the reset
# vector, the ROM copy of the initialised data and the CRC16 over the ROM
# are in the S-format image (the CRC computed here, apart from the
# linker); the Intel HEX image holds the same bytes; and a broken source,
# or a standby hazard the check finds, makes `make demo` fail.
#
#   example_test.sh BUILD_DIR
set -u
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")/.." && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/example.XXXXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail=0
bad() { echo "FAIL: $*"; fail=1; }

# demo WORK: the demo in its own folder, its output kept.
demo() { BUILD="$build" DEMO_WORK="$1" sh "$here/demo.sh" > "$1.out" 2>&1; }

good=$scratch/good
demo "$good" || { cat "$good.out"; bad "the demo failed"; exit 1; }

# Placement, from the map list: every section in the chip's ROM
# (0xFF8000-0xFFFFFF) or RAM (0x100-0x4FF) as its kind asks.
while read -r range _ type _ _ _ _ name; do
  start=$((16#${range%-*})); end=$((16#${range#*-}))
  case $type in
    CODE|CONST) lo=$((0xFF8000)); hi=$((0xFFFFFF)) ;;
    *) lo=$((0x100)); hi=$((0x4FF)) ;;
  esac
  # The ROM copy of INIT is a DATA section in ROM.
  [ "$name" = "#INIT" ] && { lo=$((0xFF8000)); hi=$((0xFFFFFF)); }
  if [ "$start" -lt "$lo" ] || [ "$end" -gt "$hi" ]; then bad "section $name at $range"; fi
done < <(sed -n '/Mapping List/,/Symbol List/p' "$good/example.mp1" | grep -E '^[0-9A-F]{8}-[0-9A-F]{8} ')
grep -q '^00FF802E-00FF8037 .* #INIT' "$good/example.mp1" || bad "the ROM copy of INIT is not after the code"

# The image's bytes, one "ADDRESS BYTE" line each (hex), from the S-records.
bytes() {
  sed -n 's/\r$//; /^S[123]/p' "$1" | while IFS= read -r rec; do
    t=${rec:1:1}; count=$((16#${rec:2:2}))
    alen=$(( t == 1 ? 2 : t == 2 ? 3 : 4 ))
    addr=$((16#${rec:4:$((alen * 2))}))
    data=${rec:$((4 + alen * 2)):$(( (count - alen - 1) * 2 ))}
    for ((i = 0; i < ${#data}; i += 2)); do printf '%06X %s\n' $((addr + i / 2)) "${data:$i:2}"; done
  done
}
bytes "$good/example.mhx" > "$scratch/image"
at() { awk -v a="$1" -v n="$2" '$1 >= a && n > 0 { printf "%s ", $2; n-- }' "$scratch/image" | sed 's/ $//'; }
[ "$(at FFFFDC 4)" = "00 80 FF 00" ] || bad "reset vector: $(at FFFFDC 4)"
[ "$(at FF802E 10)" = "0A 00 14 00 1E 00 28 00 04 00" ] || bad "ROM copy of INIT: $(at FF802E 10)"
[ "$(at FF8038 1)" = "FF" ] && [ "$(at FFFFCF 1)" = "FF" ] || bad "the fill"
[ "$(awk '$1 >= "FF8000" && $1 <= "FFFFD1"' "$scratch/image" | wc -l)" = $((0xFFFFD2 - 0xFF8000)) ] || bad "ROM from 0xFF8000 to the check sum not whole"

# CRC16 (polynomial 0x8005 reflected, initial value 0xFFFF) over
# 0xFF8000-0xFFFFCF, stored little-endian at 0xFFFFD0.
want=$(awk '$1 >= "FF8000" && $1 <= "FFFFCF" { print $2 }' "$scratch/image" | {
  crc=$((0xFFFF))
  while read -r b; do
    crc=$(( crc ^ 16#$b ))
    for _ in 1 2 3 4 5 6 7 8; do crc=$(( crc & 1 ? (crc >> 1) ^ 0xA001 : crc >> 1 )); done
  done
  printf '%02X %02X' $((crc & 0xFF)) $((crc >> 8))
})
[ "$(at FFFFD0 2)" = "$want" ] || bad "check sum $(at FFFFD0 2), computed $want"

# The Intel HEX image holds the same bytes.
if command -v srec_cmp > /dev/null; then
  srec_cmp "$good/example.mhx" "$good/example.hex" -intel || bad "the HEX image differs from the S-records"
fi

# A broken source: the demo fails and says so.
broken=$scratch/broken
mkdir -p "$broken.src" && cp "$here"/Makefile "$here"/*.asm "$here/demo.sh" "$broken.src/"
sed -i 's/^done:   BRA     done/done:   BRA     nowhere/' "$broken.src/main.asm"
if BUILD="$build" DEMO_WORK="$broken" sh "$broken.src/demo.sh" > "$broken.out" 2>&1; then
  bad "the demo passed with a broken source"
fi
grep -q 'W1527A: Undefined symbol : nowhere' "$broken.out" || bad "the broken source's message is missing"
grep -q '^\*\*\* demo: the example project did not build' "$broken.out" || bad "the demo did not say it failed"

# A write to the standby control register followed by what the rule
# forbids: the check's warning stops the link under -cwno.
hazard=$scratch/hazard
mkdir -p "$hazard.src" && cp "$here"/Makefile "$here"/*.asm "$here/demo.sh" "$hazard.src/"
sed -i 's/^done:   BRA     done/        MOV     I:0A0H, #90H\ndone:   BRA     done/' "$hazard.src/main.asm"
if BUILD="$build" DEMO_WORK="$hazard" sh "$hazard.src/demo.sh" > "$hazard.out" 2>&1; then
  bad "the demo passed with a standby hazard"
fi
grep -q '^\*\*\* W137[89]L: .*main.asm:' "$hazard.out" || { cat "$hazard.out"; bad "no standby warning with its line"; }
exit $fail
