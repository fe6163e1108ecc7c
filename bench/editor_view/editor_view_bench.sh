#!/usr/bin/env bash
# Both sides of the editor view benchmark, offscreen, one process each, in
# interleaved rounds (the side that goes first changes from round to
# round); the medians of each figure, and the control's beside the plain
# widget's as a ratio. A run whose texts came out wrong fails the script.
#   editor_view_bench.sh [BUILD_DIR] [LINES] [ROUNDS]
set -u
build=${1:-build} lines=${2:-100000} rounds=${3:-5}
((rounds >= 5)) || echo "editor_view_bench: $rounds rounds; medians of fewer than five say little"
export QT_QPA_PLATFORM=offscreen
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/editor_view.XXXXXX")
trap 'rm -rf "$work"' EXIT
failed=0
side() {
  local out
  out=$("$build/bench/editor_view_bench" "$1" "$lines" 2> /dev/null) || failed=1
  echo "$out" >> "$work/$1.lines"
  echo "$out"
}
bt_figures "$rounds" "$work" side plain control > /dev/null
# A figure of every line of a side: the number after its label.
figure() { sed -n "s/.*$2 \([0-9.]*\).*/\1/p" "$work/$1.lines" | bt_median; }
printf '%-10s %12s %12s %8s\n' figure plain control ratio
for f in "open" "scroll" "type [0-9]*" "undo" "peak"; do
  p=$(figure plain "$f") c=$(figure control "$f")
  label=${f%% *}
  unit=ms
  [ "$label" = peak ] && unit=kB
  printf '%-10s %9s %2s %9s %2s %7s\n' "$label" "$p" "$unit" "$c" "$unit" \
    "$(awk -v a="$c" -v b="$p" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }')"
done
echo "lines $lines, $(sed -n 's/.*(\([0-9]*\) pages.*/\1/p' "$work/control.lines" | head -1) pages a side, $rounds rounds; $(bt_load)"
grep -h "text" "$work"/*.lines | sed 's/.*  //' | sort | uniq -c
exit $failed
