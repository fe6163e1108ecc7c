#!/bin/bash
# The project page over a workspace of one project of 1,000 C sources in
# 20 folders: the workspace opened and its tree shown, every item
# expanded, 500 selected members deleted; medians of five interleaved
# rounds and the instruction counts under callgrind.
#   bench/prj_page/prj_page_bench.sh BUILD_DIR
set -e
here=$(cd "$(dirname "$0")" && pwd)
bench=${1:?build folder}/bench/prj_page_bench
. "$here/../bench_timing.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/prj_page_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/cfg
"$bench" gen "$work/wsp"
for phase in open expand delete; do bt_add "$phase" "$bench" "$phase" "$work/wsp"; done
bt_run 5
for phase in open expand delete; do
  echo "$phase: $(bt_ms "$phase") ms, $(bt_kib "$phase") KiB, $(bt_instructions "$phase") instructions (rc $(bt_rc "$phase"))"
done
bt_load
