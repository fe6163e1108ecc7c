#!/bin/sh
# Times the save and load of a set-up file with PORTS input and PORTS
# output ports and WIDTHS access-width areas (medians of interleaved
# rounds), for three sizes to show the growth, and counts the
# instructions of one save and one load under callgrind.
#   bench/setup_file/setup_file_bench.sh [BUILD]
set -e
build=${1:-build}
bench=$build/bench/setup_file_bench
for ports in 1024 2048 4096; do "$bench" $ports 256 7; done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for step in save load; do
  valgrind --tool=callgrind --callgrind-out-file="$work/$step.out" "$bench" --once $step "$work/b.sup" 4096 256 \
    2>&1 | grep -E "Collected" | sed "s/^==[0-9]*== /$step: /"
done
