#!/usr/bin/env bash
# Runs simdiff's random streams over a range of seeds for each pair of
# simulator targets, without and with --smc, and prints a table: per pair
# and mode the seeds that agree, those that differ (and where), the
# instructions run and the rate. The report of every seed that differs or
# could not run is kept under DIR (a fresh folder when not given).
#
#   tools/simdiff/simdiff_range.sh [-j JOBS] [-k DIR] [-r REGISTRY] [--plain | --smc] FIRST LAST COUNT [BUILD_DIR]
#
# FIRST-LAST are the seeds, COUNT the instructions of each stream;
# BUILD_DIR is build (simdiff is in its tests/ folder). JOBS runs go side
# by side (the processors less one by default); REGISTRY replaces the
# registry of known differences (one under review). PAIRS, one pair a line,
# replaces the pairs: the three that share no core (the first core and the
# interpretive simulator's kind 70, the second core and the third, the
# third and kind 68) and the first core against the second.
#
#   tools/simdiff/simdiff_range.sh 1 200 1000000
set -euo pipefail

usage() {
  echo "usage: simdiff_range.sh [-j JOBS] [-k DIR] [-r REGISTRY] [--plain | --smc] FIRST LAST COUNT [BUILD_DIR]" >&2
  exit 2
}

jobs=$(($(nproc) > 1 ? $(nproc) - 1 : 1))
keep=""
registry=""
modes=(plain smc)
while [ $# -gt 0 ]; do
  case $1 in
    -j) [ $# -ge 2 ] || usage; jobs=$2; shift 2 ;;
    -k) [ $# -ge 2 ] || usage; keep=$2; shift 2 ;;
    -r) [ $# -ge 2 ] || usage; registry=$(cd "$(dirname "$2")" && pwd)/$(basename "$2"); shift 2 ;;
    --plain) modes=(plain); shift ;;
    --smc) modes=(smc); shift ;;
    -*) usage ;;
    *) break ;;
  esac
done
[ $# -ge 3 ] && [ $# -le 4 ] || usage
first=$1 last=$2 count=$3 build=${4:-build}
for n in "$first" "$last" "$count" "$jobs"; do [[ "$n" =~ ^[0-9]+$ ]] || usage; done
[ "$first" -le "$last" ] && [ "$count" -gt 0 ] && [ "$jobs" -gt 0 ] || usage
simdiff=$build/tests/simdiff
[ -x "$simdiff" ] || { echo "simdiff_range.sh: no $simdiff: build first" >&2; exit 2; }
simdiff=$(cd "$(dirname "$simdiff")" && pwd)/simdiff

default_pairs="Wv513f3 Wd513s1
Wv513f1 Wv513f2
--chip 68 Wv513f2 Wd513s1
Wv513f3 Wv513f1"
mapfile -t pairs <<<"${PAIRS:-$default_pairs}"

if [ -z "$keep" ]; then
  keep=$(mktemp -d "${TMPDIR:-/tmp}/simdiff_range.XXXXXX")
fi
mkdir -p "$keep"
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT

# One stream: "PAIR_INDEX MODE SEED EXIT SECONDS INSTRUCTIONS" into the
# results, its report into the kept folder when it did not agree.
one() {
  local index=$1 mode=$2 seed=$3 t0 t1 code out
  local -a pair
  read -ra pair <<<"${pairs[$index]}"
  local smc=()
  [ "$mode" = smc ] && smc=(--smc)
  [ -n "$registry" ] && smc+=(--registry "$registry")
  out=$results/$index.$mode.$seed
  t0=$(date +%s.%N)
  "$simdiff" --random "$seed" "$count" "${smc[@]}" "${pair[@]}" >"$out.out" 2>&1 && code=0 || code=$?
  t1=$(date +%s.%N)
  local done_count=$count
  if [ "$code" != 0 ]; then
    cp "$out.out" "$keep/$(echo "${pair[*]}" | tr ' ' '_').$mode.$seed.txt"
    done_count=$(sed -n 's/.* differ after step \([0-9]*\):.*/\1/p' "$out.out" | head -1)
  fi
  echo "$index $mode $seed $code $(awk -v a="$t0" -v b="$t1" 'BEGIN { print b - a }') ${done_count:-0}" >"$out"
}
export -f one
export simdiff count keep results registry
export PAIRS_TEXT="${PAIRS:-$default_pairs}"

list=()
for index in "${!pairs[@]}"; do
  for mode in "${modes[@]}"; do
    for seed in $(seq "$first" "$last"); do list+=("$index $mode $seed"); done
  done
done
printf '%s\n' "${list[@]}" |
  xargs -P "$jobs" -L 1 bash -c 'mapfile -t pairs <<<"$PAIRS_TEXT"; one "$@"' _

printf '%-28s %-5s %7s %7s %7s %14s %10s  %s\n' pair mode seeds agree differ instructions 'Minstr/s' 'seeds that differ (at step)'
for index in "${!pairs[@]}"; do
  for mode in "${modes[@]}"; do
    cat "$results/$index.$mode".*[0-9] 2>/dev/null | sort -k3n | awk -v pair="${pairs[$index]}" -v mode="$mode" '
      { n++; if ($4 == 0) ok++; else { bad++; list = list sprintf(" %s%s", $3, $4 == 1 ? "(" $6 ")" : "(exit " $4 ")") }
        seconds += $5; insns += $6 }
      END { rate = seconds > 0 ? insns / seconds / 1e6 : 0; if (list == "") list = " -"
            printf "%-28s %-5s %7d %7d %7d %14d %10.2f %s\n", pair, mode, n, ok, bad, insns, rate, list }'
  done
done
echo "reports of the seeds that differ: $keep"
