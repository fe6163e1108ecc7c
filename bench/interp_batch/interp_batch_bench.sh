#!/bin/sh
# A procedure file of 100,000 lines through the debugger object's
# interpreter on the simulator: the median of five rounds, and the host
# instructions of one run under callgrind beside those of an empty file
# (the session's start and end).
#   bench/interp_batch/interp_batch_bench.sh [BUILD]
set -e
build=${1:-build}
bench=$build/bench/interp_batch_bench
[ -x "$bench" ] || { echo "interp_batch_bench.sh: no $bench: build first" >&2; exit 2; }
echo "load average $(cut -d' ' -f1-3 /proc/loadavg)"
"$bench" 100000 5
if command -v valgrind > /dev/null; then
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  for n in 0 100000; do
    valgrind --tool=callgrind --callgrind-out-file="$work/$n.out" "$bench" --once $n 2>&1 |
      grep -E "Collected" | sed "s/^==[0-9]*== /$n lines: /"
  done
fi
