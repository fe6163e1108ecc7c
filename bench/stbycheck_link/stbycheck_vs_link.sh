#!/usr/bin/env bash
# The standby-cancel check of a linked module against the link that made
# it, in one run: MB megabytes of code (16 sections of 64 KiB a megabyte,
# a write of the standby register every KiB) are assembled with -g once,
# then linked (the check kept off) and checked in interleaved rounds
# (bench/bench_timing.sh); the medians, their ratio and the load average
# are printed.
#
#   stbycheck_vs_link.sh [BUILD [MB]]      (RUNS=5, KEEP=1 keeps the work)
#
# MB is at most 15: section s is placed in bank s + 1, and the chip's
# address space ends with bank 0xFF (bank 0x100, LOCATE=0x1000000, gives
# E4550A).
set -u
build=$(cd "${1:-build}" && pwd)
mb=${2:-1}
runs=${RUNS:-5}
if ! [[ "$mb" =~ ^[0-9]+$ ]] || ((mb < 1 || mb > 15)); then
  echo "stbycheck_vs_link: MB is 1 to 15 (banks 1 to 0xF0 of the 24-bit space)" >&2
  exit 2
fi
. "$(cd "$(dirname "$0")/.." && pwd)/bench_timing.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/m513_stby_link.XXXXXX")
trap '[ -n "${KEEP-}" ] || rm -rf "$work"' EXIT
cd "$work"
export LUMTRA=$build TMP=$work

# One source a section, so that no line number passes 65535.
objects=()
for ((s = 0; s < 16 * mb; s++)); do
  awk -v s=$s 'BEGIN {
    printf " .SECTION C%d, CODE, LOCATE=0x%02X0000\n", s, s + 1
    # 3-byte moves, and every 1023 bytes the register write and a NOP.
    for (b = 0; b + 4 <= 65536 - 8; ) {
      if (b % 1023 < 3) { print " MOV I:0xA0,#0x10\n NOP"; b += 4 }
      else { print " MOVW A,#0x1234"; b += 3 }
    }
    print " .END"
  }' > c$s.asm
  "$build/bin/qasm513s" -g -cpu KQ51339 c$s.asm || { echo "c$s.asm does not assemble"; exit 1; }
  objects+=(c$s.obj)
done

"$build/bin/qlnk513s" -cpu KQ51339 -g -Xm -Xcheck_SCF -o code.abs "${objects[@]}" > link.out 2>&1 ||
  { echo "the link failed:"; cat link.out; exit 1; }
"$build/bin/stbycheck" code.abs > check.out 2>&1
warnings=$(grep -c W1378L check.out)
bt_add link "$build/bin/qlnk513s" -cpu KQ51339 -g -Xm -Xcheck_SCF -o code.abs "${objects[@]}"
bt_add check "$build/bin/stbycheck" code.abs
echo "$runs interleaved rounds; $(bt_load)"
bt_run "$runs"
link_ms=$(bt_ms link) check_ms=$(bt_ms check)
size=$(stat -c %s code.abs)
printf 'module: %d bytes, %d MB of code, %d warnings\n' "$size" "$mb" "$warnings"
printf 'qlnk513s -g:      %6d ms  %8s KiB peak\n' "$link_ms" "$(bt_kib link)"
printf 'stbycheck:        %6d ms  %8s KiB peak\n' "$check_ms" "$(bt_kib check)"
awk -v c="$check_ms" -v l="$link_ms" 'BEGIN { printf "check / link:     %6.2f\n", (l > 0 ? c / l : 0) }'
echo "$(bt_load) after"
