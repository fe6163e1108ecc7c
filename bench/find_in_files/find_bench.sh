#!/bin/bash
# Find in files' benchmark: a tree of FILES C files (2000 by default, about
# 40 MB) made from the suite's own C sources, searched for one word with
# and without whole word, case on and off, by uxogrep's three engines
# beside grep -rn --include='*.c' and grep -rnw, in interleaved rounds
# (bench/bench_timing.sh): median wall time, peak memory, hits and the
# ratio to grep's time. uxogrep searches on one thread per processor it
# may run on (taskset limits them).
# Run by hand:
#
#   bench/find_in_files/find_bench.sh [BUILD [FILES [WORD]]]
set -u
BUILD=${1:-build}
FILES=${2:-2000}
WORD=${3:-int}
RUNS=${RUNS:-5}
((RUNS >= 5)) || echo "find_bench: RUNS=$RUNS; medians of fewer than five rounds say little"
here=$(cd "$(dirname "$0")/.." && pwd)
top=$(cd "$here/.." && pwd)
. "$here/bench_timing.sh"
root=$(cd "$BUILD" 2> /dev/null && pwd) || { echo "find_bench: no $BUILD" >&2; exit 1; }
grep_tool=$root/tests/uxogrep
[ -x "$grep_tool" ] || { echo "find_bench: no $grep_tool" >&2; exit 1; }
work=$(mktemp -d /tmp/find_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# The sources, concatenated and cut into files of 20 KB, ten a folder.
find "$top/toolchain/cc/runtime/libc" "$top/examples/c" -name '*.c' -print0 | xargs -0 cat > all.c
while [ "$(stat -c %s all.c)" -lt 20000 ]; do cat all.c all.c > twice.c && mv twice.c all.c; done
mkdir tree
i=0
while ((i < FILES)); do
  d=tree/d$((i / 10))
  mkdir -p "$d"
  head -c 20000 all.c > "$d/f$i.c"
  i=$((i + 1))
done
echo "tree: $FILES files, $(du -sm tree | cut -f1) MB; word '$WORD'; $(bt_load)"

for mode in plain word case; do
  case $mode in
    plain) u=() g=(-i) ;;
    word) u=(--word) g=(-iw) ;;
    case) u=(--case) g=() ;;
  esac
  bt_names=()
  for e in chunked whole scan; do
    bt_add "uxogrep $e $mode" sh -c "$grep_tool ${u[*]} --engine $e $WORD tree '*.c' > uxogrep.out"
  done
  # Into a file: GNU grep writing to /dev/null stops at the first match.
  bt_add "grep $mode" sh -c "grep -rn ${g[*]} --include='*.c' $WORD tree > grep.out"
  bt_run "$RUNS" > /dev/null
  ref=$(bt_ms "grep $mode")
  for n in "${bt_names[@]}"; do
    case $n in
      uxogrep*) set -- $n; hits=$("$grep_tool" "${u[@]}" --engine "$2" "$WORD" tree '*.c' | grep -c ' : ') ;;
      grep*) hits=$(grep -rn "${g[@]}" --include='*.c' "$WORD" tree | wc -l) ;;
    esac
    ratio=$(awk -v a="$(bt_ms "$n")" -v b="$ref" 'BEGIN { if (b > 0) printf "%.2fx grep", a / b; else print "-" }')
    printf '%-26s %8s ms %10s KiB %9s hits  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "$hits" "$ratio"
  done
done
