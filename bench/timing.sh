# Timing helpers for the benchmark scripts, sourced, not run:
#
#   . bench/timing.sh
#   timing_interleaved RUNS DIR run_one NAME...
#   timing_median < numbers
#
# timing_interleaved runs `run_one NAME` RUNS times for every NAME, one
# round after another, the order of the names reversed every other
# round so that none always goes first (or last) on a machine whose load
# drifts; what each call prints on its last line is appended to
# DIR/NAME. timing_median prints the median of the numbers on its
# input, one a line (the mean of the middle two when their count is
# even).

timing_interleaved() {
  local runs=$1 dir=$2 fn=$3 round name
  shift 3
  local forward=("$@") backward=()
  for ((i = ${#forward[@]} - 1; i >= 0; i--)); do backward+=("${forward[i]}"); done
  for ((round = 0; round < runs; round++)); do
    local order=("${forward[@]}")
    ((round % 2)) && order=("${backward[@]}")
    for name in "${order[@]}"; do
      "$fn" "$name" | tail -n 1 >>"$dir/$name" || return 1
    done
  done
}

timing_median() {
  sort -g | awk '{ v[NR] = $1 } END {
    if (NR == 0) exit 1
    if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
