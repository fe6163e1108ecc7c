#!/usr/bin/env bash
# The transport benchmark: exchanges through the front end against the
# stand-in device over the pseudo-terminal, TCP on the loopback and the
# simulated USB bus, in each frame format, with requests (and echoed
# replies) of 2 bytes and of 1 KiB. Prints for each the median of RUNS
# interleaved rounds in exchanges a second, MiB a second both ways and
# microseconds an exchange, then the host instructions an exchange under
# callgrind (this process's threads: the front end and the worker; the
# stand-in runs in its own process). Run from the worktree after a
# release build:
#
#   bench/transport/transport_bench.sh [BUILD_DIR]
#
# RUNS (5), EXCHANGES (2000 a round) and CALLGRIND_EXCHANGES (500) change
# the sizes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=${1:-build}
bench=$build/bench/transport_bench
fakeice=$build/tests/fakeice
module=$build/bin/UxUSB.so
for f in "$bench" "$fakeice" "$module"; do
  [ -e "$f" ] || { echo "transport_bench.sh: no $f: build first" >&2; exit 2; }
done
runs=${RUNS:-5}
count=${EXCHANGES:-2000}
grind_count=${CALLGRIND_EXCHANGES:-500}
rows=(pty-hex-2 pty-dle-2 pty-length-2 pty-dle-1024 pty-length-1024
      tcp-dle-2 tcp-length-2 tcp-dle-1024 tcp-length-1024
      usb-dle-2 usb-length-2 usb-dle-1024 usb-length-1024)

# bench_cmd ROW COUNT [PREFIX...]
bench_cmd() {
  local row=$1 n=$2
  shift 2
  IFS=- read -r link format size <<< "$row"
  "$@" "$bench" "$fakeice" "$module" "$link" "$format" "$size" "$n"
}
load() { cut -d' ' -f1-3 /proc/loadavg; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

run_one() { bench_cmd "$1" "$count"; }
figure() { sed -n "s/.*$2=\([0-9.]*\).*/\1/p" "$work/$1" | bt_median; }

echo "load average before: $(load)"
bt_figures "$runs" "$work" run_one "${rows[@]}"
echo "load average after the timed runs: $(load)"

grind() {
  local total0 totaln
  bench_cmd "$1" 0 valgrind --tool=callgrind --callgrind-out-file="$work/cg0.$1" > /dev/null 2>&1
  bench_cmd "$1" "$grind_count" valgrind --tool=callgrind --callgrind-out-file="$work/cgn.$1" > /dev/null 2>&1
  total0=$(awk '/^totals:/ { print $2 }' "$work/cg0.$1"*)
  totaln=$(awk '/^totals:/ { print $2 }' "$work/cgn.$1"*)
  awk -v a="$total0" -v b="$totaln" -v n="$grind_count" 'BEGIN { printf "%.0f", (b - a) / (n + 1) }'
}

printf '%-16s %12s %9s %9s %14s\n' row exchanges/s MiB/s us/exch host-instr/exch
for r in "${rows[@]}"; do
  host=-
  command -v valgrind > /dev/null && host=$(grind "$r")
  printf '%-16s %12.0f %9.2f %9.1f %14s\n' "$r" "$(figure "$r" 'exchanges\/s')" "$(figure "$r" 'MiB\/s')" \
    "$(figure "$r" us)" "$host"
done
echo "load average: $(load)"
