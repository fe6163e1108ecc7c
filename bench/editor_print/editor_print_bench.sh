#!/usr/bin/env bash
# The editor control's print benchmark on the 100 000-line source of the
# view benchmark (the same five kinds of line), offscreen.
#   editor_print_bench.sh [BUILD_DIR] [LINES]
build=${1:-build} lines=${2:-100000}
export QT_QPA_PLATFORM=offscreen
src=$(mktemp /tmp/editor_print_bench.XXXXXX.c)
trap 'rm -f "$src"' EXIT
awk -v n="$lines" 'BEGIN {
  for (i = 0; i < n; ++i) {
    k = i % 5
    if (k == 0) printf "/* block %d of the table */\n", i
    else if (k == 1) printf "static int value_%d = %d;\n", i, i * 7
    else if (k == 2) printf "\tif (value_%d > 3) return value_%d;\n", i - 1, i - 1
    else if (k == 3) printf "unsigned char flags_%d; // a line comment\n", i
    else printf "\n"
  }
}' > "$src"
"$build/bench/editor_print_bench" "$src"
