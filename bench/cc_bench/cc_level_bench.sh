#!/bin/bash
# What the optimised levels give the e2e programs: each program is built
# and run by ccrun at -K0, at -O 1 to -O 4 and under the full vectors of
# the e2e oracle (toolchain/cc/runtime/tests/opt_diff.sh), on its first
# chip and its model; for each level the program's own code (the CODE
# sections of its objects) and the cycles the run takes on the
# interpretive simulator Wd513s1, which counts them (the fast one does
# not). Sizes and cycles do not depend on the machine's load: one run
# each. Prints a line per program and variant with its ratios to -K0,
# then each variant's totals and geometric means over the programs
# whose run ended as at -K0. Run by hand:
#
#   bench/cc_bench/cc_level_bench.sh [BUILD [PROGRAM.c...]]
#
# Environment: JOBS (half the processors), CC_LEVEL_WORK (the work folder;
# a fresh one under /tmp by default, removed at the end unless KEEP=1).
set -u
BUILD=${1:-build}
shift || true
here=$(cd "$(dirname "$0")/../.." && pwd)
. "$here/bench/cc_bench/program_head.sh"
e2e=$here/toolchain/cc/runtime/tests/e2e
bin=$(cd "$BUILD/bin" 2> /dev/null && pwd) || { echo "cc_level_bench: no $BUILD/bin" >&2; exit 1; }
omfdump=$(cd "$BUILD/tests" 2> /dev/null && pwd)/omfdump
[ -x "$omfdump" ] || { echo "cc_level_bench: no $BUILD/tests/omfdump" >&2; exit 1; }
jobs=${JOBS:-$(( ($(nproc) + 1) / 2 ))}
work=${CC_LEVEL_WORK:-$(mktemp -d /tmp/cc_level_bench.XXXXXX)}
mkdir -p "$work" || exit 1
[ "${KEEP:-0}" = 1 ] || [ -n "${CC_LEVEL_WORK:-}" ] || trap 'rm -rf "$work"' EXIT
programs=("$@")
[ ${#programs[@]} -gt 0 ] || programs=("$e2e"/*.c)

# simrun on the interpretive simulator, with the cycles of each run.
simrun_cycles=$here/bench/cc_bench/simrun_cycles.sh
export SIMRUN_BIN=$bin

OPT_DIFF_LIB=1 source "$here/toolchain/cc/runtime/tests/opt_diff.sh"
{ echo "K0 "; opt_variants; } > "$work/variants"

# One program at every variant: lines "NAME VARIANT STATUS CODE_BYTES CYCLES".
measure() {
  local src=$1 work=$2 bin=$3 omfdump=$4 simrun_cycles=$5
  local name chip model extra=() w head_chip head_model head_ccores head_limit
  name=$(basename "$src" .c)
  read_program_head "$src"
  chip=$head_chip model=$head_model
  for w in $head_ccores; do extra+=(-X "$w"); done
  [ -n "$head_limit" ] && extra+=(-limit "$head_limit")
  local index=0
  while read -r variant options; do
    # By number: the linker takes a comma in a path for a separator.
    index=$((index + 1))
    local dir=$work/$name/$index status bytes cycles
    mkdir -p "$dir"
    # shellcheck disable=SC2086
    SIMRUN_CYCLES=$dir/cycles M513_SIMRUN=$simrun_cycles "$bin/ccrun" $options -chip "$chip" -model "$model" \
      "${extra[@]}" -keep "$dir" "$src" > "$dir/out" 2>&1 < /dev/null
    status=$?
    bytes=$("$omfdump" "$dir/$name.obj" 2> /dev/null | awk '
      /^ *size: / { size = strtonum($2) }
      /^ *name \(section [0-9]+\): "CODE/ { n += size }
      END { print n + 0 }')
    cycles=$(sed -n 's/.* total=\([0-9]*\) .*/\1/p' "$dir/cycles" 2> /dev/null)
    echo "$name $variant $status $bytes ${cycles:-0}"
    rm -rf "$dir"
  done < "$work/variants"
}
export -f measure read_program_head
printf '%s\n' "${programs[@]}" | xargs -P "$jobs" -I{} bash -c 'measure "$1" "$2" "$3" "$4" "$5"' _ {} "$work" "$bin" "$omfdump" "$simrun_cycles" \
  > "$work/results"
sort -o "$work/results" "$work/results"

awk -v variants="$(cut -d' ' -f1 "$work/variants" | tr '\n' ' ')" '
  { status[$1, $2] = $3; bytes[$1, $2] = $4; cycles[$1, $2] = $5; names[$1] = 1 }
  END {
    nv = split(variants, v, " ")
    printf "%-28s %-13s %7s %8s %12s %8s\n", "program", "variant", "bytes", "/K0", "cycles", "/K0"
    for (n in names) order[++count] = n
    # An insertion sort: awk has no portable one.
    for (i = 2; i <= count; i++) { x = order[i]; for (j = i - 1; j >= 1 && order[j] > x; j--) order[j + 1] = order[j]; order[j + 1] = x }
    for (i = 1; i <= count; i++) {
      n = order[i]
      for (k = 2; k <= nv; k++) {
        V = v[k]
        if (status[n, V] != status[n, "K0"] || bytes[n, "K0"] == 0 || cycles[n, "K0"] == 0 || cycles[n, V] == 0) {
          printf "%-28s %-13s %7s %8s %12s %8s  (exit %s, -K0 %s: left out)\n", n, V, bytes[n, V], "-", cycles[n, V], "-", status[n, V], status[n, "K0"]
          continue
        }
        rb = bytes[n, V] / bytes[n, "K0"]; rc = cycles[n, V] / cycles[n, "K0"]
        printf "%-28s %-13s %7d %8.3f %12d %8.3f\n", n, V, bytes[n, V], rb, cycles[n, V], rc
        tb[V] += bytes[n, V]; tb0[V] += bytes[n, "K0"]; tc[V] += cycles[n, V]; tc0[V] += cycles[n, "K0"]
        lb[V] += log(rb); lc[V] += log(rc); m[V]++
      }
    }
    print ""
    printf "%-13s %9s %12s %9s %9s %14s %9s %9s\n", "variant", "programs", "code bytes", "total/K0", "geomean", "cycles", "total/K0", "geomean"
    for (k = 2; k <= nv; k++) {
      V = v[k]
      if (!m[V]) continue
      printf "%-13s %9d %12d %9.3f %9.3f %14d %9.3f %9.3f\n", V, m[V], tb[V], tb[V] / tb0[V], exp(lb[V] / m[V]), tc[V], tc[V] / tc0[V], exp(lc[V] / m[V])
    }
  }' "$work/results"
