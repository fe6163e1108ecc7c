#!/bin/bash
# The project settings dialog over a workspace of 20 projects with 1,000
# members: the workspace read alone, the dialog opened, then every item
# selected; medians of five interleaved rounds and the instruction counts
# under callgrind.
#   bench/prj_settings/prj_settings_bench.sh BUILD_DIR
set -e
here=$(cd "$(dirname "$0")" && pwd)
bench=${1:?build folder}/bench/prj_settings_bench
. "$here/../bench_timing.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/prj_settings_bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work/cfg
"$bench" gen "$work/wsp"
for phase in read open select; do bt_add "$phase" "$bench" "$phase" "$work/wsp"; done
bt_run 5
for phase in read open select; do
  echo "$phase: $(bt_ms "$phase") ms, $(bt_kib "$phase") KiB, $(bt_instructions "$phase") instructions (rc $(bt_rc "$phase"))"
done
bt_load
