#!/usr/bin/env bash
# The lists that grow while a tool runs, beside a plain list: the
# microseconds a line takes once a list holds SMALL lines and once it holds
# LARGE, BATCH lines coming one a turn of the event loop with the window
# repainting. Medians of ROUNDS interleaved rounds (every list at both
# fills and the plain list in one order that turns from round to round).
# A flat cost keeps a list's two figures alike, as the plain list's are.
#
#   bench/list_views/list_views_bench.sh [BUILD_DIR] [ROUNDS] [SMALL] [LARGE] [BATCH]
set -eu
build=${1:-build}
rounds=${2:-5}
small=${3:-1000}
large=${4:-20000}
batch=${5:-1000}
prog=$build/bench/list_views_bench
[ -x "$prog" ] || { echo "list_views_bench.sh: no $prog: build first" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
export QT_QPA_PLATFORM=offscreen
lists="log messages cinspect output command plain"
out=$(mktemp -d "${TMPDIR:-/tmp}/list_views.XXXXXX")
trap 'rm -rf "$out"' EXIT
one() {
  local list=${1%:*} fill=${1#*:}
  "$prog" "$list" "$fill" "$batch" 2> /dev/null
}
names=()
for l in $lists; do names+=("$l:$small" "$l:$large"); done
bt_figures "$rounds" "$out" one "${names[@]}"
printf '%-9s %12s %12s %8s\n' list "us@$small" "us@$large" ratio
for l in $lists; do
  a=$(bt_median < "$out/$l:$small")
  b=$(bt_median < "$out/$l:$large")
  printf '%-9s %12s %12s %8s\n' "$l" "$a" "$b" "$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.2f", b / a }')"
done
bt_load
