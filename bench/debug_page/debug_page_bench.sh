#!/bin/bash
# The load-module page's build, expansion and sort by coverage rate for a
# generated program of 5,000 functions over 1 MB of measured code: medians
# of five interleaved rounds and the instruction counts under callgrind.
#   bench/debug_page/debug_page_bench.sh BUILD_DIR
set -e
here=$(cd "$(dirname "$0")" && pwd)
bench=${1:?build folder}/bench/debug_page_bench
. "$here/../bench_timing.sh"
for phase in build expand sort; do bt_add "$phase" "$bench" "$phase"; done
bt_run 5
for phase in build expand sort; do
  echo "$phase: $(bt_ms "$phase") ms, $(bt_kib "$phase") KiB, $(bt_instructions "$phase") instructions (rc $(bt_rc "$phase"))"
done
bt_load
