#!/usr/bin/env bash
# The linker's check sums and fills against the srecord tools (srec_cat,
# srec_info of Debian's srecord package), through omf2srec: skipped (exit
# 77) when they are missing. BUILD is the tool root.
set -u
. "$(dirname "$0")/../../../tests/srecord_script.sh"
build=$(cd "$1" && pwd)
srecord_require srec_info srec_cat
bin=$build/bin
srecord_work m513_image
# The image's bytes from START up to END (exclusive) after srec_cat's
# inputs and filters in the rest of the arguments, as "12 34 ...".
bytes() {
  local from=$1 to=$2
  shift 2
  srec_cat "$@" -crop "$from" "$to" -offset -"$from" -o - -binary 2> /dev/null |
    od -An -v -tx1 | tr a-f A-F | xargs
}

# Code inside the summed range, so that the sums are over more than the fill.
cat > code.asm <<'ASM'
 .SECTION CODE, CODE, LOCATE=0x40
 .DATA.B 0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF, 0x5A
 .END
ASM
run qasm513s -cpu KQ51242 code.asm

link() {
  rm -f p.abs p.mhx
  run qlnk513s -cpu KQ51242 -Xm -o p.abs "$@" code.obj
  run omf2srec p.abs
}

# ---- CRC32 with its defaults over a 0xFF fill, stored little-endian.
link -cs 0/0xFF,CRC32,@0x100
want=$(bytes 0x100 0x104 p.mhx -fill 0xFF 0 0x100 -crop 0 0x100 -crc32-l-e 0x100)
got=$(bytes 0x100 0x104 p.mhx)
[ -n "$want" ] && [ "$got" = "$want" ] || bad "CRC32 at 0x100: $got, srec_cat computes $want"

# ---- SUM16, one's complement, over a zero fill.
link -cs 0/0xFF,SUM16=1,@0x100,0
want=$(bytes 0x100 0x102 p.mhx -fill 0 0 0x100 -crop 0 0x100 -checksum-bitnot-l-e 0x100 2 1)
got=$(bytes 0x100 0x102 p.mhx)
[ -n "$want" ] && [ "$got" = "$want" ] || bad "SUM16=1 at 0x100: $got, srec_cat computes $want"

# ---- Two's complement, big-endian: with the sum it makes 0 in 16 bits.
link -cs 0/0xFF,SUM16=2,@0x100/B,0
want=$(bytes 0x100 0x102 p.mhx -fill 0 0 0x100 -crop 0 0x100 -checksum-negative-b-e 0x100 2 1)
got=$(bytes 0x100 0x102 p.mhx)
[ -n "$want" ] && [ "$got" = "$want" ] || bad "SUM16=2 at 0x100/B: $got, srec_cat computes $want"

# ---- A fill across a bank end: one range, the pattern kept to addresses.
link -fill 0x00FFF0/0x01000F,0x1234/16/B
srec_info p.mhx 2>&1 | grep -q "00FFF0 - 01000F" || { bad "srec_info p.mhx lacks 00FFF0 - 01000F"; srec_info p.mhx; }
got=$(bytes 0xFFF0 0xFFF8 p.mhx)
[ "$got" = "12 34 12 34 12 34 12 34" ] || bad "the fill at 0x00FFF0 reads $got"

# ---- The code's bytes over a fill range replace the fill.
link -fill 0/0xFF,0xEE
got=$(bytes 0x3F 0x4A p.mhx)
[ "$got" = "EE 01 23 45 67 89 AB CD EF 5A EE" ] || bad "code over the fill at 0x40 reads $got"

# ---- A SUM16 stored at 0x00FFFF: one byte on each side of the bank end.
link -cs 0/0xFF,SUM16,@0x00FFFF
want=$(bytes 0xFFFF 0x10001 p.mhx -fill 0xFF 0 0x100 -crop 0 0x100 -checksum-positive-l-e 0xFFFF 2 1)
got=$(bytes 0xFFFF 0x10001 p.mhx)
[ -n "$want" ] && [ "$got" = "$want" ] || bad "SUM16 across the bank: $got, srec_cat computes $want"

exit $fail
