#!/usr/bin/env bash
# The example projects end to end: they build with the tools of the build
# tree; their code lies in ROM and their data in RAM; the fill, the reset
# vector, the ROM copy of the initialised data and the CRC16 over the ROM
# are in the S-format image of the assembly example (the CRC computed
# here, apart from the linker); the C example's image holds its reset
# vector and the images of its initialised data, its stack has the size
# it gives, and its run on the simulator leaves the sums it computes; the
# Intel HEX images hold the same bytes; and a broken source makes `make
# demo` fail.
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
# sources DIR: a copy of both projects and the demo script in DIR.
sources() {
  mkdir -p "$1/c" && cp "$here"/Makefile "$here"/*.asm "$here"/examples.wsp "$here"/*.prj "$here"/*.dat "$here/demo.sh" "$1/" &&
    cp "$here"/c/*.* "$here"/c/Makefile "$1/c/"
}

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

# The C example: every section in the KQ51242's ROM (0xFF8000-0xFFFFFF),
# RAM (0x100-0x4FF) or I/O area (0x0-0xFF, port 0), the stack the size
# stack.asm gives it.
c=$good/c
while read -r range _ type _ _ _ _ name; do
  start=$((16#${range%-*}))
  end=${range#*-}
  [ "$end" = "........" ] && end=$start || end=$((16#$end))
  case $type in
    CODE|CONST|DIRC) lo=$((0xFF8000)); hi=$((0xFFFFFF)) ;;
    IO) lo=0; hi=$((0xFF)) ;;
    *) lo=$((0x100)); hi=$((0x4FF)) ;;
  esac
  if [ "$start" -lt "$lo" ] || [ "$end" -gt "$hi" ]; then bad "C example: section $name at $range"; fi
done < <(sed -n '/Mapping List/,/Symbol List/p' "$c/example_c.mp1" | grep -E '^[0-9A-F]{8}-[0-9A-F.]{8} ')
grep -qE '^[0-9A-F]{8}-[0-9A-F]{8}  00000080  STACK ' "$c/example_c.mp1" || bad "C example: the stack is not 128 bytes"
symbol() { awk -v n="$1" '$1 ~ /^[0-9A-F]{8}/ && ($NF == n || $NF == "@" n) { print substr($1, 1, 8) }' "$c/example_c.mp1"; }
section() { awk -v n="$1" '$NF == n { print substr($1, 1, 8) }' "$c/example_c.mp1"; }
bytes "$c/example_c.mhx" | sort > "$scratch/image"
start=$(symbol __start)
[ "$(at FFFFDC 4)" = "${start:6:2} ${start:4:2} ${start:2:2} 00" ] || bad "C example: reset vector $(at FFFFDC 4), __start $start"
# The initialised samples' image (DCONST) and the far weights (CONST_main),
# little-endian words.
dconst=$(section DCONST)
[ "$(at "${dconst:2}" 16)" = "0C 00 FD FF 28 00 07 00 F1 FF 16 00 09 00 01 00" ] ||
  bad "C example: the samples' image at $dconst: $(at "${dconst:2}" 16)"
weights=$(section CONST_main)
[ "$(at "${weights:2}" 16)" = "01 00 03 00 05 00 07 00 07 00 05 00 03 00 01 00" ] ||
  bad "C example: the weights at $weights: $(at "${weights:2}" 16)"
if [ -n "$(awk '$1 < "FF8000"' "$scratch/image")" ]; then bad "C example: image bytes outside the ROM"; fi
if command -v srec_cmp > /dev/null; then
  srec_cmp -disable-sequence-warnings "$c/example_c.mhx" "$c/example_c.hex" -intel ||
    bad "the C example's HEX image differs from its S-records"
fi
# 12 - 9 + 200 + 49 - 105 + 110 + 27 + 1 = 285, over the 32 of the weights.
grep -q '^demo: the C example ran to _exit on the simulator: sum 285, average 8, port 0 8$' "$good.out" ||
  bad "C example's run: $(grep 'C example ran' "$good.out")"
# The debugging transcript: the program counter at the entry after LOAD,
# the C function's frame with its arguments, a local after the step and
# the sum at the end.
for line in ' IP = FF8000' 'Break at weighted_sum\(H.FF8110\) by breakpoint' 'weighted_sum\(000190,FF81B0,0008\)' \
  'n = H.0008' 's = H.0000' 'sum = H.011D'; do
  grep -qE "^$line\$" "$good.out" || bad "debugging transcript: no line '$line'"
done
# The workspace's C project on its own set-up file as shipped: from RESET,
# as the chip starts, the program runs to __exit on the simulator the
# set-up names, and leaves its sum.
(cd "$good/workspace/c" && "$build/bin/dbgrun" --stop-after 2000 --mcu KQ51242 example_c.sup \
  -c "LOAD Debug/example_c.abs" -c "RESET" -c "SET BREAK __exit" -c "GO" -c "EXAMINE sum") > "$scratch/setup.out" 2>&1 ||
  bad "dbgrun on the shipped set-up failed"
grep -q '^Break at __exit(' "$scratch/setup.out" && grep -q "^sum = H'011D\$" "$scratch/setup.out" ||
  { cat "$scratch/setup.out"; bad "the shipped set-up's RESET and GO did not reach __exit"; }

# failing NAME FILE SED WHAT PATTERN...: the demo of the sources with FILE
# changed by the sed script SED must fail, and its output hold a line of
# every PATTERN (grep -E).
failing() {
  local name=$1 file=$2 script=$3 what=$4
  shift 4
  local dir=$scratch/$name
  sources "$dir.src"
  sed -i "$script" "$dir.src/$file"
  if BUILD="$build" DEMO_WORK="$dir" sh "$dir.src/demo.sh" > "$dir.out" 2>&1; then
    bad "the demo passed with $what"
  fi
  for pattern in "$@"; do
    grep -qE -- "$pattern" "$dir.out" || { cat "$dir.out"; bad "$what: no line matching '$pattern'"; }
  done
}

# A broken source: the demo fails and says so.
failing broken main.asm 's/^done:   BRA     done/done:   BRA     nowhere/' "a broken source" \
  'W1527A: Undefined symbol : nowhere' '^\*\*\* demo: the example project did not build'
# A write to the standby control register followed by what the rule
# forbids: the check's warning stops the link under -cwno.
failing hazard main.asm 's/^done:   BRA     done/        MOV     I:0A0H, #90H\ndone:   BRA     done/' \
  "a standby hazard" '^\*\*\* W137[89]L: .*main.asm:'
# A debugging step that fails (a break at a name the program lacks): the
# demo shows the transcript and fails.
failing bad_break c/debug.prc 's/^SET BREAK weighted_sum$/SET BREAK no_such_function/' "a failing debugging step" \
  '^> SET BREAK no_such_function$' '^\*\*\* demo: debugging the C example failed'
# A broken C source: the demo fails at the compiler and says so.
failing broken_c c/filter.c 's/return s;/return s/' "a broken C source" \
  'filter.c\([0-9]*\) E[0-9]*C: syntax error' '^\*\*\* demo: the C example did not build'
# The workspace's C project placing its data elsewhere than the Makefile:
# its image differs, and the demo says so.
failing other_placement c/example_c.dat 's/STACK=0x190/STACK=0x1A0/' "a workspace that builds another image" \
  '^\*\*\* demo: the images of examples.wsp differ'
exit "$fail"
