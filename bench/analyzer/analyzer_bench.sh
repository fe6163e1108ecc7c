#!/bin/bash
# The source analyser's benchmark: loading, linking, laying out and the
# call tree of a program of LINES lines (50,000 by default) in 25
# sources, whose functions call within and across their sources, share
# callees, recurse, and call functions defined nowhere. The program is
# analysed once with the suite's anadrv; then anagraph (which loads the
# databases as CINSPECT does) in interleaved rounds (bench/bench_timing.sh),
# medians of RUNS rounds, with the instructions of one run under callgrind
# beside them (INSTR=0 leaves them out): loading and linking, the layout
# from every root, from main downward and in both directions, and the
# call tree, and the call graph's first paint of a screen's tiles. Beside them, in the same rounds, the reference: Graphviz's
# dot -Tplain on the same graph (anagraph -dot) when dot is installed,
# else reading the database files into memory.
# Run by hand:
#
#   bench/analyzer/analyzer_bench.sh [BUILD [LINES]]
set -u
BUILD=${1:-build}
LINES=${2:-50000}
RUNS=${RUNS:-5}
((RUNS >= 5)) || echo "analyzer_bench: RUNS=$RUNS; medians of fewer than five rounds say little"
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
root=$(cd "$BUILD" 2> /dev/null && pwd) || { echo "analyzer_bench: no $BUILD" >&2; exit 1; }
bin=$root/bin graph=$root/tests/anagraph paint=$root/bench/graph_paint_bench
[ -x "$graph" ] && [ -x "$bin/anadrv" ] && [ -e "$root/lib/742/anacom" ] ||
  { echo "analyzer_bench: build anagraph, anadrv and anatools_family_layout first" >&2; exit 1; }
work=$(mktemp -d /tmp/analyzer_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/src" "$work/out"
cd "$work/src" || exit 1

# Each function is ten lines; f<s>_<i> calls the next two of its source,
# a shared helper of another source, every seventh one itself through a
# pair, every eleventh one a function defined nowhere.
SOURCES=25
per=$((LINES / SOURCES / 10))
for ((s = 0; s < SOURCES; s++)); do
  awk -v s="$s" -v n="$per" -v S="$SOURCES" 'BEGIN {
    o = (s + 1) % S
    for (i = 0; i < n; i++) printf "int f%d_%d(int);\n", s, i
    printf "int f%d_0(int);\nint lost%d(int);\n", o, s
    for (i = 0; i < n; i++) {
      printf "int f%d_%d(int a)\n{\n  int r = a;\n", s, i
      if (i + 1 < n) printf "  r += f%d_%d(a - 1);\n", s, i + 1; else printf "  r += 1;\n"
      if (i + 2 < n) printf "  r += f%d_%d(a - 2);\n", s, i + 2; else printf "  r += 2;\n"
      printf "  r += f%d_0(a / 2);\n", o
      if (i % 7 == 6) printf "  r += f%d_%d(a - 3);\n", s, i - 5; else printf "  r += 3;\n"
      if (i % 11 == 10) printf "  r += lost%d(a);\n", s; else printf "  r += 4;\n"
      printf "  return r;\n}\n"
    }
    if (s == 0) printf "int main(void)\n{\n  return f0_0(9);\n}\n"
  }' > "m$s.c"
done
echo "generated: $(cat m*.c | wc -l) lines in $SOURCES sources"
start=$(date +%s%N)
"$bin/anadrv" -arc=742 -c "-dir=$work/out" m*.c > "$work/anadrv.log" 2>&1 ||
  { echo "analyzer_bench: anadrv failed" >&2; tail "$work/anadrv.log" >&2; exit 1; }
echo "analysed once by anadrv in $(( ($(date +%s%N) - start) / 1000000 )) ms; databases: $(du -sk "$work/out" | cut -f1) KiB"
cd "$work" || exit 1
"$graph" -dot out > graph.dot
echo "$("$graph" -q -layout -tree out)"

declare -a runs=(load layout_all layout_main layout_two tree)
bt_add load "$graph" -q out
bt_add layout_all "$graph" -q -layout out
bt_add layout_main "$graph" -q -layout=main out
bt_add layout_two "$graph" -q -layout=main -two out
bt_add tree "$graph" -q -tree out
# The call graph's first full paint (the tiles of a 1280 x 900 screen),
# beside the same load and layout without it, when the GUI is built.
if [ -x "$paint" ]; then
  runs+=(graph_layout graph_paint)
  bt_add graph_layout "$paint" -nopaint out
  bt_add graph_paint "$paint" out
  echo "$("$paint" out)"
fi
if command -v dot > /dev/null; then
  reference=dot_plain
  bt_add dot_plain dot -Tplain -o /dev/null graph.dot
else
  reference=read_files
  bt_add read_files sh -c 'cat out/*.q > /dev/null'
fi
echo "$RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
echo "$(bt_load) after"
declare -A counted=()
if [ "${INSTR:-1}" = 1 ]; then
  counted[load]=$(bt_count "$graph" -q out)
  counted[layout_all]=$(bt_count "$graph" -q -layout out)
  counted[layout_main]=$(bt_count "$graph" -q -layout=main out)
  counted[layout_two]=$(bt_count "$graph" -q -layout=main -two out)
  counted[tree]=$(bt_count "$graph" -q -tree out)
fi
printf '%-12s %9s %11s %14s  %s\n' run ms "peak KiB" instructions exit
for n in "${runs[@]}" "$reference"; do
  printf '%-12s %9s %11s %14s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "${counted[$n]:--}" "$(bt_rc "$n")"
done
echo "(each row after load includes the load; the reference: $reference)"
