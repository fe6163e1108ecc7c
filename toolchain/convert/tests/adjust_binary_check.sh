#!/usr/bin/env bash
# The converters' -adjust through the real adjusters, and srec2bin, against
# the srecord tools (srec_info, srec_cat, srec_cmp): skipped (exit 77) when
# they are missing. BUILD is the tool root.
set -u
. "$(dirname "$0")/../../../tests/srecord_script.sh"
build=$1
srecord_require srec_info srec_cat srec_cmp
bin=$build/bin
srecord_work m513_adjust_binary

# ---- Two linked sources, code and constants below 0x8000 with gaps
# between them, the entry in the second module.
cat > main.asm <<'ASM'
 .PROGRAM main
 .IMPORT sub, table
 .SECTION CODE, CODE, ALIGN=2
 .DATA.B 0x11, 0x22, 0x33, 0x44
 .DATA.L table
 CALLP sub
 .END
ASM
cat > data.asm <<'ASM'
 .PROGRAM data
 .EXPORT sub, table
 .SECTION DATA, CONST, ALIGN=2
table:
 .DATA.W 0x1234, 0x5678
sub:
 RETP
 .END sub
ASM
run qasm513s -cpu KQ51242 main.asm
run qasm513s -cpu KQ51242 data.asm
run qlnk513s -cpu KQ51242 -Xm -sc CODE=0x1000,DATA=0x6000 -o p.abs main.obj data.obj
[ -f p.abs ] || exit 1
run omf2srec p.abs -o plain.mhx

# ---- omf2srec -adjust: the range whole, padded with 0xFF, and no
# temporary file left.
run omf2srec -adjust -ran 0,0x7FFF p.abs
srec_info p.mhx > info.out 2>&1
grep -Eq '^Data: +0000 - 7FFF$' info.out && [ "$(grep -c ' - ' info.out)" = 1 ] ||
  { bad "srec_info p.mhx shows other ranges than 0000 - 7FFF"; cat info.out; }
srec_cat plain.mhx -fill 0xFF 0 0x8000 -o padded.mhx > /dev/null 2>&1
srec_cmp p.mhx padded.mhx > cmp.out 2>&1 || { bad "p.mhx is not the module's image padded with 0xFF"; cat cmp.out; }
left=$(find . -name '__*')
[ -z "$left" ] || bad "temporary files left: $left"

# ---- omf2hex -adjust: the same image through ihexadj.
run omf2hex -adjust -ran 0,0x7FFF p.abs
srec_cmp p.mhx p.hex -intel > cmp.out 2>&1 || { bad "srec_cmp p.mhx p.hex -intel"; cat cmp.out; }

# ---- A tool root without srecadj: message 113 with its path, no success.
mkdir -p root/bin
ln -s "$build/lib" root/lib
rm -f p.mhx
LUMTRA=$work/root "$bin/omf2srec" -adjust -ran 0,0x7FFF p.abs > run.out 2>&1
code=$?
{ [ $code -ne 0 ] && grep -q "F0113U:.*root/bin/srecadj" run.out; } ||
  { bad "omf2srec -adjust without srecadj: exit $code"; cat run.out; }
[ ! -e p.mhx ] || bad "omf2srec -adjust without srecadj wrote p.mhx"

# ---- srec2bin against srec_cat's binary output: the whole range, and
# images dealt out a byte and two bytes at a time.
srec_cat -generate 0x10 0x30 -repeat-data 1 2 3 4 5 -generate 0x80 0x91 -constant 0x55 \
  -o x.mhx -disable=data-count -execution-start-address=0 > /dev/null 2>&1
run srec2bin -ran 0,0xFF x.mhx
cut_x='x.mhx -fill 0xFF 0 0x100 -crop 0 0x100'
# shellcheck disable=SC2086
srec_cat $cut_x -o - -binary > want.bin 2> /dev/null
cmp x.bin want.bin || bad "srec2bin -ran 0,0xFF x.mhx differs from srec_cat's binary"
# srec2bin's -sp, the srec_cat -split of each image: one run a line.
while read -r sp image split; do
  rm -f x.b0*
  run srec2bin -ran 0,0xFF -sp "$sp" x.mhx
  # shellcheck disable=SC2086
  srec_cat $cut_x -split $split -o - -binary > want.bin 2> /dev/null
  cmp "x.b0$image" want.bin || bad "srec2bin -sp $sp: x.b0$image differs from srec_cat -split $split"
done <<'SPLITS'
2 1 2 0 1
2 2 2 1 1
2,2 1 4 0 2
2,2 2 4 2 2
SPLITS

# Images of more than one 64 KiB piece each, runs that straddle the
# pieces and a round cut short at the range's end.
srec_cat -generate 0 0x30005 -repeat-data 1 2 3 4 5 6 7 8 9 0x10 0x11 0x12 0x13 0x14 0x15 0x16 0x17 \
  -o big.mhx -disable=data-count -execution-start-address=0 > /dev/null 2>&1
cut_big='big.mhx -fill 0xFF 3 0x30005 -crop 3 0x30005 -offset -3'
while read -r count bytes; do
  rm -f big.b*
  run srec2bin -ran 3,0x30004 -sp "$count,$bytes" big.mhx
  for ((i = 0; i < count; i++)); do
    # shellcheck disable=SC2086
    srec_cat $cut_big -split $((count * bytes)) $((i * bytes)) $bytes -o - -binary > want.bin 2> /dev/null
    image=$(printf 'big.b%02d' $((i + 1)))
    cmp "$image" want.bin || bad "srec2bin -sp $count,$bytes: $image differs from srec_cat -split"
  done
done <<'SPLITS'
2 1
3 7
2 0x10001
16 0x3000
SPLITS

exit $fail
