#!/bin/bash
# The link benchmark: the generator's FILES files of SECTIONS sections (400
# of 500 by default: 200 000 sections; FILES=1600 gives 800 000) assembled
# for qasm513s and compiled for the host once, then qlnk513s -cpu KQ51242
# timed against ld.lld (with its threads and with --threads=1) and ld.bfd,
# each with its map (qlnk513s its map list, the others -Map) and without.
# The tools run in interleaved rounds (bench/bench_timing.sh), so that no
# tool always goes first; each figure is the median of RUNS rounds, with
# the median peak memory; INSTR=1 adds the instructions of one run of each
# under callgrind. Run by hand:
#
#   bench/link_bench/link_bench.sh [BUILD [FILES [SECTIONS]]]
#
# Environment: RUNS (5), JOBS (3, the parallel assembler and compiler
# runs), MAPS (both, yes or no), QLNK_LISTS (further list options of
# qlnk513s, "-xl -ml" say), LINK_BENCH_WORK (the work folder; a fresh one
# under /tmp by default, removed at the end unless KEEP=1), REUSE=1 (time
# the objects an earlier run left in LINK_BENCH_WORK again).
set -u
BUILD=${1:-build}
FILES=${2:-400}
SECTIONS=${3:-500}
RUNS=${RUNS:-5}
JOBS=${JOBS:-3}
MAPS=${MAPS:-both}
read -r -a qlnk_lists <<< "${QLNK_LISTS:-}"
((RUNS >= 5)) || echo "link_bench: RUNS=$RUNS; medians of fewer than five rounds say little"

here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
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
entry=f0000_000

# add KIND NAME OUTPUT COMMAND...: a linker run, its output and maps
# removed before each run.
add() {
  local kind=$1 name=$2 out=$3
  shift 3
  bt_add "$name" "$@"
  bt_prep "$name" "rm -f $out $out.map ${out%.*}.mp[1mxs]"
  outputs[$name]=$out
  kinds+=("$kind:$name")
}
declare -A outputs=()
kinds=()
for m in yes no; do
  [ "$MAPS" = both ] || [ "$MAPS" = "$m" ] || continue
  if [ $m = yes ]; then tag=" -Map" qmap=() lmap=(-Map=MAP); else tag="" qmap=(-Xm) lmap=(); fi
  add $m "qlnk513s$([ $m = yes ] && echo " (map)")" q$m.abs "$bin/qlnk513s" -cpu KQ51242 "${qmap[@]}" "${qlnk_lists[@]}" \
    -o q$m.abs "${objs[@]}"
  for ld in ld.lld ld.bfd; do
    command -v "$ld" > /dev/null || { echo "$ld: not on this machine, not timed"; continue; }
    args=("${lmap[@]/MAP/$ld$m.out.map}")
    add $m "$ld$tag" "$ld$m.out" "$ld" -o "$ld$m.out" "${args[@]}" -e "$entry" @o.list
    if [ $ld = ld.lld ]; then
      args=("${lmap[@]/MAP/lld1$m.out.map}")
      add $m "ld.lld --threads=1$tag" "lld1$m.out" ld.lld --threads=1 -o "lld1$m.out" "${args[@]}" -e "$entry" @o.list
    fi
  done
done

echo "linking $((FILES * SECTIONS)) sections, $RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
echo "$(bt_load) after"
printf '%-28s %9s %11s %14s  %s\n' linker "ms" "peak KiB" instructions "exit, output"
for n in "${bt_names[@]}"; do
  out=${outputs[$n]}
  state="exit $(bt_rc "$n")"
  if [ -s "$out" ]; then state="$state, $(stat -c %s "$out") bytes"; else state="$state, no output"; fi
  instr="-"
  [ "${INSTR:-0}" = 1 ] && instr=$(bt_instructions "$n")
  printf '%-28s %9s %11s %14s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "$instr" "$state"
done
echo
for k in "${kinds[@]}"; do
  m=${k%%:*} n=${k#*:}
  case $n in qlnk513s*) q=$n; continue ;; esac
  [ "${kinds[*]}" = "" ] && continue
  awk -v q="$(bt_ms "$q")" -v l="$(bt_ms "$n")" -v a="$q" -v b="$n" \
    'BEGIN { if (l > 0) printf "%-18s / %-28s %.2f\n", a, b, q / l }'
done
echo "target: at or below ld.lld --threads=1, with and without maps"
