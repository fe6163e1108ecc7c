#!/bin/bash
# The analyser's list reports over a generated program of LINES lines
# (50,000 by default), once in one source and once in 25: functions that
# call within and across their sources, a global variable per function
# (written, read, or only declared elsewhere) and a macro per function.
# The program is analysed once by the suite's anadrv; then each report is
# built after a load (analyzer_reports_bench) in interleaved rounds
# (bench/bench_timing.sh): medians of RUNS rounds, with the instructions
# of one run under callgrind (INSTR=0 leaves them out). The load alone is
# timed beside them, so each report's own share is the difference.
#
#   bench/analyzer_reports/analyzer_reports_bench.sh [BUILD [LINES]]
set -u
BUILD=${1:-build}
LINES=${2:-50000}
RUNS=${RUNS:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
root=$(cd "$BUILD" 2> /dev/null && pwd) || { echo "analyzer_reports_bench: no $BUILD" >&2; exit 1; }
bin=$root/bin tool=$root/bench/analyzer_reports_bench
[ -x "$tool" ] && [ -x "$bin/anadrv" ] ||
  { echo "analyzer_reports_bench: build analyzer_reports_bench, anadrv and anatools_family_layout first" >&2; exit 1; }
work=$(mktemp -d /tmp/analyzer_reports_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT

# SOURCES sources of functions of fifteen lines each: f<s>_<i> calls
# f<s>_<2i+1> and f<s>_<2i+2> of its source and the first of the next
# source (the last source calls no further), every fiftieth one the function three before it (a
# small cycle), writes g<s>_<i> and reads the global of the previous
# source's function.
generate() {  # DIR SOURCES
  mkdir -p "$1/src" "$1/out"
  local per=$((LINES / $2 / 15))
  for ((s = 0; s < $2; s++)); do
    awk -v s="$s" -v n="$per" -v S="$2" 'BEGIN {
      o = (s + 1) % S; p = (s + S - 1) % S
      printf "int f%d_0(int);\n", o
      for (i = 0; i < n; i++) printf "int f%d_%d(int);\nextern int g%d_%d;\n", s, i, p, i
      for (i = 0; i < n; i++) {
        printf "#define M%d_%d(x) ((x) + %d)\n", s, i, i
        printf "int g%d_%d = %d;\n", s, i, i
        printf "int f%d_%d(int a)\n{\n  int r = M%d_%d(a);\n", s, i, s, i
        if (2 * i + 2 < n) printf "  r += f%d_%d(a - 1) + f%d_%d(a - 2);\n", s, 2 * i + 1, s, 2 * i + 2; else printf "  r += 1;\n"
        if (s + 1 < S) printf "  r += f%d_0(a / 2);\n", o; else printf "  r += 2;\n"
        if (i % 50 == 49) printf "  r += f%d_%d(a - 3);\n", s, i - 3; else printf "  r += 3;\n"
        printf "  g%d_%d = r;\n", s, i
        printf "  r += g%d_%d;\n", p, i
        printf "  return r;\n}\n"
      }
      if (s == 0) printf "int main(void)\n{\n  return f0_0(9);\n}\n"
    }' > "$1/src/m$s.c"
  done
  (cd "$1/src" && "$bin/anadrv" -arc=742 -c "-dir=$1/out" m*.c > "$1/anadrv.log" 2>&1) ||
    { echo "analyzer_reports_bench: anadrv failed" >&2; tail "$1/anadrv.log" >&2; exit 1; }
  echo "$(basename "$1"): $(cat "$1"/src/m*.c | wc -l) lines in $2 sources, databases $(du -sk "$1/out" | cut -f1) KiB"
}
generate "$work/one" 1
generate "$work/many" 25

modes=(load function_list global_table inline const_static view)
declare -a runs=()
for set in one many; do
  for m in "${modes[@]}"; do
    bt_add "$set.$m" "$tool" "$m" "$work/$set/out"
    runs+=("$set.$m")
  done
done
echo "$RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
echo "$(bt_load) after"
declare -A counted=()
if [ "${INSTR:-1}" = 1 ]; then
  for set in one many; do
    for m in "${modes[@]}"; do counted[$set.$m]=$(bt_count "$tool" "$m" "$work/$set/out"); done
  done
fi
printf '%-20s %9s %11s %14s  %s\n' run ms "peak KiB" instructions exit
for n in "${runs[@]}"; do
  printf '%-20s %9s %11s %14s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "${counted[$n]:--}" "$(bt_rc "$n")"
done
