#!/usr/bin/env bash
# The code windows' refreshes: full-screen disassembly pages down a 64 KB
# program, and register window refreshes. Wall times are medians of
# interleaved rounds; callgrind counts instructions of one run. Run from
# the worktree after a release build:
#
#   bench/debug_code/debug_code_bench.sh [BUILD_DIR] [ROUNDS] [PASSES] [REFRESHES]
set -eu
build=${1:-build}
rounds=${2:-5}
passes=${3:-5}
refreshes=${4:-2000}
bench=$build/bench/debug_code_bench
[ -x "$bench" ] || { echo "debug_code_bench.sh: no $bench: build first" >&2; exit 2; }
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
bt_add disasm "$bench" disasm "$passes"
bt_add register "$bench" register "$refreshes"
bt_run "$rounds"
"$bench" disasm "$passes"
"$bench" register "$refreshes"
printf '%-9s %8s ms for %s passes of 64 KB  %8s KiB  %s instructions\n' disasm "$(bt_ms disasm)" "$passes" \
  "$(bt_kib disasm)" "$(bt_instructions disasm)"
printf '%-9s %8s ms for %s refreshes    %8s KiB  %s instructions\n' register "$(bt_ms register)" "$refreshes" \
  "$(bt_kib register)" "$(bt_instructions register)"
bt_load
