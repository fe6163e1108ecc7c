#!/usr/bin/env bash
# The standby-cancel check of a linked module against the link that made
# it, in one run: MB megabytes of code (16 sections of 64 KiB a megabyte,
# a write of the standby register every KiB) are assembled with -g once,
# then linked (the check kept off) and checked, each RUNS times; the
# medians and their ratio are printed.
#
#   stbycheck_vs_link.sh [BUILD [MB]]      (RUNS=5, KEEP=1 keeps the work)
set -u
build=$(cd "${1:-build}" && pwd)
mb=${2:-1}
runs=${RUNS:-5}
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

ms() { date +%s%N; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
time_runs() {
  local i t0 t1
  for ((i = 0; i < runs; i++)); do
    t0=$(ms)
    "$@" > run.out 2>&1 || { echo "failed: $*"; cat run.out; exit 1; }
    t1=$(ms)
    echo $(((t1 - t0) / 1000000))
  done | median
}

link_ms=$(time_runs "$build/bin/qlnk513s" -cpu KQ51339 -g -Xm -Xcheck_SCF -o code.abs "${objects[@]}")
size=$(stat -c %s code.abs)
check_ms=$(time_runs "$build/bin/stbycheck" code.abs)
warnings=$(grep -c W1378L run.out)
printf 'module: %d bytes, %d MB of code, %d warnings\n' "$size" "$mb" "$warnings"
printf 'qlnk513s -g:      %6d ms\n' "$link_ms"
printf 'stbycheck:        %6d ms\n' "$check_ms"
awk -v c="$check_ms" -v l="$link_ms" 'BEGIN { printf "check / link:     %6.2f\n", (l > 0 ? c / l : 0) }'
