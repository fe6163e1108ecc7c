#!/usr/bin/env bash
# Cross-checks of the converters' outputs with the srecord tools
# (srec_info, srec_cat, srec_cmp of Debian's srecord package): skipped
# (exit 77) when they are missing. BUILD is the tool root.
set -u
. "$(dirname "$0")/../../../tests/srecord_script.sh"
build=$1
srecord_require srec_info srec_cat srec_cmp
bin=$build/bin
absgen=$build/tests/absgen
omfdump=$build/tests/omfdump
srecord_work m513_srecord
# srec_cat and srec_info must read a file without an error; their
# warnings (records out of order, a second termination record) are allowed.
readable() {
  srec_info "$@" > info.out 2>&1 || { bad "srec_info $*"; cat info.out; }
  if ! srec_cat "$@" -o /dev/null > cat.out 2>&1 || grep -q "multiple" cat.out; then
    bad "srec_cat $*"
    cat cat.out
  fi
}

# omfdump's hexadecimal numbers ("0x1A2B") as values, for the awk scripts below.
awk_hex='function hex(s,  i, v) { s = toupper(s); sub(/^0X/, "", s); v = 0
  for (i = 1; i <= length(s); i++) v = v * 16 + index("0123456789ABCDEF", substr(s, i, 1)) - 1
  return v }'

# The image omfdump shows, as S3 records of one byte each: section starts
# by module and section, block headers and the data lines of the text
# records (each line headed by its offset in the section).
dump_image() {
  "$omfdump" "$1" | awk "$awk_hex"'
    /^0x[0-9A-F]+ kind / { kind = $3 }
    kind == "0x10" && /section count:/ { base[modules++] = total; total += $3 }
    kind == "0x12" && /start address:/ { start[sections++] = hex($3) }
    kind == "0x20" && /module number:/ { m = $3 }
    kind == "0x20" && /section number:/ { cur = start[base[m] + $3] }
    kind == "0x22" && /^    0x[0-9A-F]+:/ {
      o = hex(substr($1, 1, length($1) - 1))
      for (i = 2; i <= NF; i++) {
        a = cur + o + i - 2; b = hex($i)
        sum = 6 + int(a / 16777216) % 256 + int(a / 65536) % 256 + int(a / 256) % 256 + a % 256 + b
        printf "S306%08X%02X%02X\r\n", a, b, 255 - sum % 256
      }
    }'
}

# "START - END" of each section of a module with a size, as srec_info
# writes ranges.
section_ranges() {
  "$omfdump" "$1" | awk "$awk_hex"'
    /^0x[0-9A-F]+ kind / { kind = $3 }
    kind == "0x12" && /start address:/ { start = hex($3) }
    kind == "0x12" && /^  size:/ { if (hex($2) > 0) printf "%06X - %06X\n", start, start + hex($2) - 1 }'
}

# The entry address of a module: its section's start plus the offset.
entry_address() {
  "$omfdump" "$1" | awk "$awk_hex"'
    /^0x[0-9A-F]+ kind / { kind = $3 }
    kind == "0x04" && /entry point:/ { em = $4 + 0; es = $6 + 0; eo = hex($8) }
    kind == "0x10" && /section count:/ { base[modules++] = total; total += $3 }
    kind == "0x12" && /start address:/ { start[sections++] = hex($3) }
    END { print start[base[em] + es] + eo }'
}

# ---- A module of two linked sources: code in banks 0 and 1 (the entry 16
# bytes into the second section, a far call into the other module and a
# far pointer to its data), constants in bank 2; each section filled to
# its end with bytes of its own.
# N .DATA.B bytes from seed S.
bytes() {
  awk -v n=$1 -v s=$2 'BEGIN { srand(s); for (i = 0; i < n; i++) {
    if (i % 16 == 0) printf "%s .DATA.B %d", (i ? "\n" : ""), int(rand() * 256); else printf ", %d", int(rand() * 256) }
    print "" }'
}
{ cat <<'ASM'
 .PROGRAM main
 .IMPORT sub, table
 .SECTION CODE, CODE, ALIGN=2
 .DATA.B 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88
 .DATA.L table
ASM
  bytes $((0x40 - 12)) 11
  cat <<'ASM'
 .SECTION CODE2, CODE, ALIGN=2
 .DATA.B 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15
start:
 CALLP sub
ASM
  bytes $((0x100 - 20)) 12
  echo " .END start"
} > main.asm
{ cat <<'ASM'
 .PROGRAM data
 .EXPORT sub, table
 .SECTION DATA, CONST, ALIGN=2
table:
 .DATA.W 0x1234, 0x5678, 0x9ABC
sub:
 RETP
ASM
  bytes $((0x30 - 7)) 13
  echo " .END"
} > data.asm
run qasm513s -cpu KQ51242 main.asm
run qasm513s -cpu KQ51242 data.asm
run qlnk513s -cpu KQ51242 -Xm -sc CODE=0x1000,CODE2=0x12000,DATA=0x28000 -o p.abs main.obj data.obj
[ -f p.abs ] || exit 1
# The linker's work shows in the image: the pointer and the call's target.
"$omfdump" p.abs | grep -q "0x0000: 11 22 33 44 55 66 77 88 00 80 02 00" || bad "p.abs: the pointer to table is not 0x028000"
"$omfdump" p.abs | grep -q "0x0010: 65 06 80 02" || bad "p.abs: CALLP sub does not reach 0x028006"
run omf2srec p.abs
grep -q 'Header: "p"' <(srec_info p.mhx 2>&1) || bad "srec_info p.mhx shows no header p"
# Each section's range, from its record, among the ranges srec_info shows.
while read -r range; do
  grep -q "$range" <(srec_info p.mhx 2>&1) || bad "srec_info p.mhx lacks the section range $range"
done < <(section_ranges p.abs)
dump_image p.abs > dump.mhx
srec_cmp p.mhx dump.mhx > cmp.out 2>&1 || { bad "p.mhx differs from the image omfdump shows"; cat cmp.out; }
run omf2hex p.abs
srec_cmp p.mhx p.hex -intel > cmp.out 2>&1 || { bad "srec_cmp p.mhx p.hex -intel"; cat cmp.out; }
run omf2ehex p.abs
entry=$(entry_address p.abs)
start=$(printf ':04000003%04X%04X' $(((entry >> 4) & 0xF000)) $((entry & 0xFFFF)))
head -1 p.ehx | grep -q "^$start" || bad "p.ehx starts with $(head -1 p.ehx), not $start (the entry)"
srec_cmp p.mhx p.ehx -intel > cmp.out 2>&1 || { bad "srec_cmp p.mhx p.ehx -intel"; cat cmp.out; }

# ---- The cross converters round trip.
printf 'S0030000FC\r\n' > s1.mhx
for a in 0000 0010 0100 7FF0 FFF0; do
  srec_cat -generate 0x$a "$(printf 0x%X $((16#$a + 16)))" -repeat-data 1 2 3 4 5 6 7 -o - -address-length=2 2>/dev/null |
    grep '^S1' >> s1.mhx
done
printf 'S9030000FC\r\n' >> s1.mhx
run srec2ihex s1.mhx
run ihex2srec s1.ihx -o back.mhx
srec_cmp s1.mhx back.mhx > cmp.out 2>&1 || { bad "srec2ihex, ihex2srec: not the same"; cat cmp.out; }
srec_cmp s1.mhx s1.ihx -intel > cmp.out 2>&1 || { bad "srec2ihex: not the same image"; cat cmp.out; }
run srec2ehex p.mhx -o q.ehx
# srec2ehex keeps data below 1 MiB: all of p's.
srec_cmp p.mhx q.ehx -intel > cmp.out 2>&1 || { bad "srec2ehex: not the same image"; cat cmp.out; }
run ehex2srec q.ehx -o q.mhx
srec_cmp p.mhx q.mhx > cmp.out 2>&1 || { bad "srec2ehex, ehex2srec: not the same"; cat cmp.out; }
[ "$(tail -2 q.mhx | head -1 | cut -c1-4)" = "S804" ] && [ "$(tail -1 q.mhx)" = $'S9030000FC\r' ] ||
  bad "ehex2srec of data below and above 0x10000 does not end with S8 and S9030000FC"

# ---- -p over data: every output read without "multiple ... values".
fills=(omf2srec "-p 0xFF,0x0FF0,0x2803F" omf2hex "-p 0xFF,0x0FF0,0x2803F" omf2hex "-I20 -p 0xFF,0x0FF0,0x2803F"
       omf2ihex "-p 0xFF,0x0FF0,0x1FFF" omf2ehex "-p 0xFF,0x0FF0,0x2803F")
for ((i = 0; i < ${#fills[@]}; i += 2)); do
  rm -f p.mhx p.hex p.ihx p.ehx
  # shellcheck disable=SC2086
  run ${fills[i]} ${fills[i + 1]} p.abs
  out=$(ls p.mhx p.hex p.ihx p.ehx 2>/dev/null)
  case $out in *.mhx) readable "$out" ;; *) readable "$out" -intel ;; esac
done
run srec2ihex -p 0,0x0,0x1FF s1.mhx
readable s1.ihx -intel
run srec2ehex -p 0,0x0,0x1FF s1.mhx
readable s1.ehx -intel
run ehex2srec -p 0,0x0,0x1FF s1.ehx -o e.mhx
readable e.mhx
run ihex2srec -p 0,0x0,0x1FF s1.ihx -o i.mhx
readable i.mhx

# ---- Random images, in our codecs and through srec_cat's.
RANDOM=513
for round in 1 2 3 4 5 6; do
  {
    echo "name r"
    echo "entry 0 0 0"
    echo "module m"
    n=$((2 + RANDOM % 4))
    # The first in bank 0, the rest anywhere in the banks of 24-bit addresses and beyond.
    echo "section 0 $((RANDOM * 2)) 0x400 S0"
    for ((s = 1; s < n; s++)); do echo "section $((RANDOM % 0x120)) $((RANDOM * 2)) 0x400 S$s"; done
    for ((s = 0; s < n; s++)); do echo "random 0 $s 0 $((1 + RANDOM % 1000)) $RANDOM"; done
  } > r.layout
  "$absgen" r.layout r.abs || exit 1
  # Sections may overlap here; the image is then the last bytes written,
  # which srec_cat refuses. Keep the rounds where it does not.
  run omf2srec r.abs
  srec_cat r.mhx -o /dev/null > cat.out 2>&1 || continue
  dump_image r.abs > dump.mhx
  srec_cmp r.mhx dump.mhx > cmp.out 2>&1 || { bad "round $round: r.mhx is not the module's image"; cat cmp.out; }
  run omf2hex r.abs
  srec_cmp r.mhx r.hex -intel > cmp.out 2>&1 || { bad "round $round: r.hex"; cat cmp.out; }
  srec_cat r.mhx -o cat.hex -intel 2> /dev/null
  srec_cmp r.hex -intel cat.hex -intel > cmp.out 2>&1 || { bad "round $round: srec_cat's HEX"; cat cmp.out; }
  # srec_cat's S-records of the part below 0x10000 through srec2ihex and back
  # (with the start address 0, the only one ihex2srec writes).
  srec_cat r.mhx -crop 0 0x10000 -o low.mhx -address-length=2 -disable=data-count -execution-start-address=0 2> /dev/null
  run srec2ihex low.mhx
  run ihex2srec low.ihx -o low2.mhx
  srec_cmp low.mhx low2.mhx > cmp.out 2>&1 || { bad "round $round: srec_cat's S-records through the cross converters"; cat cmp.out; }
done

exit $fail
