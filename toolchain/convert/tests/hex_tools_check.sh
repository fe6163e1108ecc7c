#!/usr/bin/env bash
# Cross-checks of the adjusters' outputs with the srecord tools (srec_info,
# srec_cat, srec_cmp): skipped (exit 77) when they are missing. BUILD is
# the tool root.
set -u
. "$(dirname "$0")/../../../tests/srecord_script.sh"
build=$1
srecord_require srec_info srec_cat srec_cmp
bin=$build/bin
srecord_work m513_hex_tools

# srec_info's data ranges of a file, one a line.
ranges() { srec_info "$@" 2> /dev/null | sed -n 's/^Data: *//p; s/^ \{6,\}\([0-9A-F]\{4,\} - [0-9A-F]\{4,\}\)$/\1/p'; }
same() {
  srec_cmp "$@" > cmp.out 2>&1 || { bad "srec_cmp $*"; cat cmp.out; }
}

# ---- One 4-byte record padded to a whole 64 KiB block.
printf ':0400100001020304E2\r\n:00000001FF\r\n' > in.hex
run ihexadj -ran 0 in.hex
[ "$(grep -c '^:10' in.aix)" = 4096 ] || bad "ihexadj -ran 0: $(grep -c '^:10' in.aix) data records, not 4096"
[ "$(ranges in.aix -intel)" = "0000 - FFFF" ] || bad "ihexadj -ran 0: srec_info shows $(ranges in.aix -intel)"
srec_cat in.hex -intel -fill 0xFF 0 0x10000 -o want.hex -intel 2> /dev/null
same in.aix -intel want.hex -intel

# ---- Over the 1 MiB line: 02 F000, then 02 0000 and 04 0010 in that order.
run ihexadj -ran 0xF0000,0x10FFFF -o big.aix in.hex
order=$(grep -n -e '^:02000002F000' -e '^:020000020000FC' -e '^:020000040010EA' big.aix | cut -d: -f1 | tr '\n' ' ')
[ "$order" = "1 4098 4099 " ] || bad "ihexadj -ran 0xF0000,0x10FFFF: extended records at lines $order"
srec_cat -generate 0xF0000 0x110000 -constant 0xFF -o want.hex -intel 2> /dev/null
same big.aix -intel want.hex -intel

# srec_cat writes a termination record only when given a start address;
# the strict readers want one.

# ---- Random images cut, padded and moved by both adjusters, against
# srec_cat's -crop, -fill and -offset.
RANDOM=28
for round in 1 2 3 4; do
  lo=$((RANDOM * 4)); hi=$((lo + 1 + RANDOM % 40000))
  a=$((RANDOM * 2)); b=$((a + 1 + RANDOM % 50000)); to=$((RANDOM * 8))
  srec_cat -generate $lo $hi -repeat-string "round $round $RANDOM" -execution-start-address 0 -o r.mhx 2> /dev/null
  srec_cat r.mhx -o r.hex -intel 2> /dev/null
  len=$((16 << (round - 1)))
  srec_cat r.mhx -crop $a $((b + 1)) -fill 0x5A $a $((b + 1)) -o want.mhx 2> /dev/null
  srec_cat want.mhx -offset $((to - a)) -o moved.mhx 2> /dev/null
  run srecadj -ran $a,$b -p 0x5A -len $len r.mhx
  readable_out=$(ranges r.ahx)
  [ "$readable_out" = "$(printf '%04X - %04X' $a $b)" ] || [ "$readable_out" = "$(printf '%06X - %06X' $a $b)" ] ||
    [ "$readable_out" = "$(printf '%08X - %08X' $a $b)" ] || bad "round $round: srecadj ranges $readable_out"
  same r.ahx want.mhx
  run ihexadj -ran $a,$b -p 0x5A -len $len r.hex
  same r.aix -intel want.mhx
  run srecadj -ran $a,$b -p 0x5A -ST $to -S2 r.mhx -o m.ahx
  same m.ahx moved.mhx
  run ihexadj -ran $a,$b -p 0x5A -ST $to r.hex -o m.aix
  same m.aix -intel moved.mhx
  # No data record holds more than the length, and all but the cut ones end on a multiple of it.
  awk -v len=$len 'function hex(s,  i, v) { v = 0; for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789ABCDEF", substr(s, i, 1)) - 1; return v }
    /^:/ { n = hex(substr($0, 2, 2)); o = hex(substr($0, 4, 4))
    if (substr($0, 8, 2) == "00" && (n > len || (o % len != 0 && (o + n) % len != 0))) { print; exit 1 } }' r.aix ||
    bad "round $round: ihexadj -len $len cut a record off its alignment"
done

# ---- A move puts the start address outside the image: it becomes 0.
srec_cat -generate 0 0x1000 -constant 0x33 -execution-start-address 0x100 -o s.mhx 2> /dev/null
run srecadj -ran 0,0xFFF -ST 0x1000 s.mhx
[ "$(tail -n 1 s.ahx | tr -d '\r')" = S70500000000FA ] || bad "srecadj -ST 0x1000: ends with $(tail -n 1 s.ahx)"
srec_cat s.mhx -offset 0x1000 -execution-start-address 0 -o want.mhx 2> /dev/null
same s.ahx want.mhx
run srecadj -ran 0,0xFFF -ST 0x1000 -S1 s.mhx -o s1.ahx
[ "$(tail -n 1 s1.ahx | tr -d '\r')" = S9030000FC ] || bad "srecadj -S1 -ST 0x1000: ends with $(tail -n 1 s1.ahx)"

# ---- Two inputs over one address: the second one's byte.
srec_cat -generate 0x20 0x21 -constant 0x11 -execution-start-address 0 -o one.mhx 2> /dev/null
srec_cat -generate 0x20 0x21 -constant 0x22 -execution-start-address 0 -o two.mhx 2> /dev/null
run srecadj -ran 0x20,0x20 one.mhx two.mhx -o both.ahx
same both.ahx two.mhx

exit $fail
