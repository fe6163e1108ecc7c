#!/bin/bash
# The link benchmark: the generator's 400 files of 500 sections (200 000
# sections) assembled for qasm513s and compiled for the host once, then
# qlnk513s -cpu KQ51242 timed against ld.lld and ld.bfd, each of them
# writing a map file (qlnk513s its map list, p.mp1), in one run; the
# ratios are printed at the end. The figure of each linker is the median
# of RUNS runs. Run by hand:
#
#   bench/link_bench/link_bench.sh [BUILD [FILES [SECTIONS]]]
#
# Environment: RUNS (3), JOBS (3, the parallel assembler and compiler
# runs), QLNK_LISTS (further list options of qlnk513s, "-xl -ml" say), LINK_BENCH_WORK (the work folder; a fresh one under /tmp by
# default, removed at the end unless KEEP=1), REUSE=1 (time the objects
# an earlier run left in LINK_BENCH_WORK again).
set -u
BUILD=${1:-build}
FILES=${2:-400}
SECTIONS=${3:-500}
RUNS=${RUNS:-3}
JOBS=${JOBS:-3}
read -r -a qlnk_lists <<< "${QLNK_LISTS:-}"

bin=$(cd "$BUILD/bin" 2>/dev/null && pwd) || { echo "link_bench: no $BUILD/bin" >&2; exit 1; }
gen=$(cd "$BUILD/bench" 2>/dev/null && pwd)/link_bench_gen
[ -x "$gen" ] || { echo "link_bench: build link_bench_gen first (cmake --build $BUILD --target link_bench_gen)" >&2; exit 1; }
work=${LINK_BENCH_WORK:-$(mktemp -d /tmp/link_bench.XXXXXX)}
mkdir -p "$work" || exit 1
[ "${KEEP:-0}" = 1 ] || [ -n "${LINK_BENCH_WORK:-}" ] || trap 'rm -rf "$work"' EXIT

cd "$work" || exit 1
if [ "${REUSE:-0}" = 1 ] && [ -s obj.list ] && [ -s o.list ]; then
  echo "reusing the objects in $work"
else
  "$gen" "$work" "$FILES" "$SECTIONS" || exit 1
  echo "assembling $FILES sources with qasm513s ..."
  xargs -P "$JOBS" -n 25 sh -c 'for f; do "$0" -cpu KQ51242 "$f" > "$f.out" 2>&1 || { echo "qasm513s failed on $f:" >&2; cat "$f.out" >&2; exit 255; }; done' \
    "$bin/qasm513s" < asm.list || exit 1
  echo "compiling $FILES sources with gcc -ffunction-sections ..."
  xargs -P "$JOBS" -n 25 gcc -c -O1 -fno-pic -ffunction-sections -fdata-sections -fno-asynchronous-unwind-tables \
    < c.list || exit 1
fi
mapfile -t objs < obj.list

# time_link NAME OUTPUT COMMAND...: ms[NAME] := the median wall time of
# RUNS runs, each after the output and its maps (OUTPUT.map, and the
# qlnk513s lists beside it) are removed; the last exit code in $rc and its
# messages in OUTPUT.log.
declare -A ms
time_link() {
  local name=$1 out=$2 times=() t0 t1 r
  shift 2
  for ((r = 0; r < RUNS; r++)); do
    rm -f "$out" "$out.map" "${out%.*}".mp[1mxs]
    t0=$(date +%s%N)
    "$@" > "$out.log" 2>&1
    rc=$?
    t1=$(date +%s%N)
    times+=($(((t1 - t0) / 1000000)))
  done
  ms[$name]=$(printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((RUNS + 1) / 2))p")
}

report() {  # NAME OUTPUT
  local state="exit $rc"
  if [ -s "$2" ]; then state="$state, $(stat -c %s "$2") bytes"; else state="$state, no output"; fi
  local map="$2.map"
  [ -s "${2%.*}.mp1" ] && map="${2%.*}.mp1"
  [ -s "$map" ] && state="$state, map $(stat -c %s "$map") bytes"
  printf '%-22s %8d ms  (%s)\n' "$1" "${ms[$1]}" "$state"
}

echo "linking $((FILES * SECTIONS)) sections, median of $RUNS runs:"
time_link qlnk513s p.abs "$bin/qlnk513s" -cpu KQ51242 "${qlnk_lists[@]}" -o p.abs "${objs[@]}"
qlnk_rc=$rc
report qlnk513s p.abs
qlnk_output=1
[ -s p.abs ] || qlnk_output=0

entry=f0000_000
for ld in ld.lld ld.bfd; do
  if ! command -v "$ld" > /dev/null; then
    echo "$ld: not on this machine, not timed"
    continue
  fi
  time_link "$ld" "out.$ld" "$ld" -o "out.$ld" -Map="out.$ld.map" -e "$entry" @o.list
  report "$ld" "out.$ld"
  [ "$rc" = 0 ] || { echo "$ld failed:"; head -5 "out.$ld.log"; }
  if [ "$ld" = ld.lld ]; then
    time_link "ld.lld --threads=1" out.lld1 ld.lld --threads=1 -o out.lld1 -Map=out.lld1.map -e "$entry" @o.list
    report "ld.lld --threads=1" out.lld1
  fi
done

echo
if [ "$qlnk_output" = 0 ]; then
  echo "qlnk513s wrote no output module (exit $qlnk_rc): its time covers only the phases it runs so far;"
  echo "the ratios below are not yet a like-for-like figure. Its first messages:"
  if [ -s p.abs.log ]; then head -5 p.abs.log; else echo "  (none)"; fi
fi
for ld in ld.lld "ld.lld --threads=1" ld.bfd; do
  [ -n "${ms[$ld]:-}" ] || continue
  awk -v q="${ms[qlnk513s]}" -v l="${ms[$ld]}" -v n="$ld" \
    'BEGIN { if (l > 0) printf "qlnk513s / %-20s %.2f\n", n, q / l; else printf "qlnk513s / %-20s (no time)\n", n }'
done
echo "target: within 1.5 of ld.lld, below 1 against ld.bfd"
