#!/usr/bin/env bash
# simdiff's long-run mode beside each target's own rate: for each pair of
# the range script, simdiff's random stream run by either target alone
# (stepped one instruction at a time through its exports, nothing
# compared) and compared in lock-step, in simulated instructions per
# second, the median of RUNS interleaved runs; then the host instructions
# per simulated instruction under callgrind, with the load average beside
# them. The lock-step's rate can be no more than the two targets' together
# (1 / (1/a + 1/b)), shown as "both alone". Run from the worktree after a
# release build:
#
#   bench/simdiff_rate/simdiff_rate.sh [BUILD_DIR]
#
# RUNS (5), COUNT (1000000 instructions a run), SEED (1) and
# CALLGRIND_COUNT (50000) change the sizes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=${1:-build}
bench=$build/bench/simdiff_rate_bench
[ -x "$bench" ] || { echo "simdiff_rate.sh: no $bench: build first" >&2; exit 2; }
runs=${RUNS:-5}
count=${COUNT:-1000000}
seed=${SEED:-1}
grind_count=${CALLGRIND_COUNT:-50000}
pairs=("Wv513f3 Wd513s1" "Wv513f1 Wv513f2" "--chip 68 Wv513f2 Wd513s1")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A row: "PAIR:alone:TARGET" or "PAIR:both" (PAIR the index).
rows=()
for i in "${!pairs[@]}"; do
  read -ra p <<<"${pairs[$i]}"
  chip=()
  [ "${p[0]}" = --chip ] && chip=("${p[@]:0:2}") && p=("${p[@]:2}")
  rows+=("$i:alone:${p[0]}" "$i:alone:${p[1]}" "$i:both")
done
row_cmd() {
  local i=${1%%:*} kind target
  kind=$(cut -d: -f2 <<<"$1")
  target=$(cut -d: -f3 <<<"$1")
  read -ra p <<<"${pairs[$i]}"
  local chip=()
  [ "${p[0]}" = --chip ] && chip=("${p[@]:0:2}") && p=("${p[@]:2}")
  shift
  if [ "$kind" = alone ]; then
    "$@" "$bench" "${chip[@]}" "$seed" "$N" "$target"
  else
    "$@" "$bench" "${chip[@]}" "$seed" "$N" "${p[@]}"
  fi
}
name_of() { tr ':' '_' <<<"$1"; }
run_one() { N=$count row_cmd "$1" | sed 's/.*minstr=//'; }
rate_of() { bt_median <"$work/$(name_of "$1")"; }

echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
for r in "${rows[@]}"; do : >"$work/$(name_of "$r")"; done
for ((k = 0; k < runs; k++)); do
  for j in $(bt_order "$k" ${#rows[@]}); do run_one "${rows[$j]}" >>"$work/$(name_of "${rows[$j]}")"; done
done
echo "load average after the timed runs: $(cut -d' ' -f1-3 /proc/loadavg)"

# The host instructions of the run itself: each copy that a checkpoint
# forks counts from the start as well, so the largest count is the run's.
grind() {
  rm -f "$work"/cg.*
  N=$grind_count row_cmd "$1" valgrind --tool=callgrind --callgrind-out-file="$work/cg.%p" >/dev/null 2>&1
  cat "$work"/cg.* | awk -v n="$grind_count" '/^summary:/ { if ($2 > m) m = $2 } END { printf "%.0f", m / n }'
}

printf '%-30s %-14s %12s %10s %s\n' pair row 'sim Minstr/s' host/sim 'load average'
for i in "${!pairs[@]}"; do
  read -ra p <<<"${pairs[$i]}"
  [ "${p[0]}" = --chip ] && p=("${p[@]:2}")
  a=$(rate_of "$i:alone:${p[0]}")
  b=$(rate_of "$i:alone:${p[1]}")
  for r in "$i:alone:${p[0]}" "$i:alone:${p[1]}" "$i:both"; do
    host=-
    command -v valgrind >/dev/null && host=$(grind "$r")
    label=$(cut -d: -f3 <<<"$r")
    [ -z "$label" ] && label=lock-step
    [ "$label" != lock-step ] && label="$label alone"
    printf '%-30s %-14s %12.3f %10s %s\n' "${pairs[$i]}" "$label" "$(rate_of "$r")" "$host" "$(cut -d' ' -f1-3 /proc/loadavg)"
  done
  printf '%-30s %-14s %12.3f\n' "${pairs[$i]}" "both alone" "$(awk -v a="$a" -v b="$b" 'BEGIN { print 1 / (1 / a + 1 / b) }')"
done
