#!/bin/bash
# The allocation methods on many small sections: SECTIONS data sections of
# 3 bytes (so that each placed one leaves a gap of a byte at its word
# alignment) in one source, assembled once, then linked with -AL 0, 1 and
# 2 into one RAM area and timed (median of RUNS runs). Run by hand:
#
#   bench/area_bench.sh [BUILD [SECTIONS]]
set -u
BUILD=${1:-build}
SECTIONS=${2:-20000}
RUNS=${RUNS:-3}
bin=$(cd "$BUILD/bin" 2>/dev/null && pwd) || { echo "area_bench: no $BUILD/bin" >&2; exit 1; }
work=$(mktemp -d /tmp/area_bench.XXXXXX) || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
awk -v n="$SECTIONS" 'BEGIN { for (i = 0; i < n; i++) printf "\t.SECTION S%d, DATA\n\t.RES.B 3\n", i; print "\t.END" }' > many.asm
"$bin/qasm513s" -cpu KQ5F782 many.asm || exit 1
for level in 0 1 2; do
  times=()
  for ((r = 0; r < RUNS; r++)); do
    t0=$(date +%s%N)
    TMP=. "$bin/qlnk513s" -cpu KQ5F782 -Xcheck_SCF -Xm -w 0 -Xset_rora -ro R=0xF80000/0xFFFFFF \
      -ra M=0x10000/0x3FFFF -AL $level -o p$level.abs many.obj > p$level.log 2>&1
    rc=$?
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
  done
  median=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((RUNS + 1) / 2))p")
  printf -- '-AL %d  %6d ms  (exit %d)\n' "$level" "$median" "$rc"
done
