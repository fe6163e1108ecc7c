#!/usr/bin/env bash
# What the peripheral plug-in host costs Wv513f3 per instruction: a go of
# 10 million instructions of the run-loop program (run_loop/loop.asm)
# through simrun, three ways: the simulator alone in a folder without
# UxCmIO.so; beside the host with no peripheral chosen (EXT_Interface
# switched off); and with the sample peripheral (one timer, a read area
# and the write area on the word the loop stores at 0x1000). Prints the
# median wall time of RUNS interleaved rounds and the nanoseconds per
# simulated instruction, with the load average. Run from the worktree
# after a release build:
#
#   bench/uxcmio/uxcmio_bench.sh [BUILD_DIR]
#
# RUNS (5) and INSNS (10000000) change the sizes.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
insns=${INSNS:-10000000}
program=$build/bench/run_loop/loop.abs
sample=$build/lib/513/msdi_periph.so
for f in "$build/bin/simrun" "$build/bin/Wv513f3.so" "$build/bin/UxCmIO.so" "$program" "$sample"; do
  [ -e "$f" ] || { echo "uxcmio_bench.sh: no $f: build first" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/loop.abs"
mkdir "$work/alone"
cp "$build/bin/Wv513f3.so" "$work/alone/"
cd "$work"

# One store per configuration, each in a configuration folder of its own.
store() {  # store NAME FLAG PATH
  local d="$work/$1/meridax513/registry/software/kelvora/meridax"
  mkdir -p "$d"
  printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\EXT_Interface]\n"PathName"="%s"\n"Flag"=dword:%08x\n' \
    "$3" "$2" > "$d/meridax513.reg"
}
store cfg_off 1 "$sample"
store cfg_sample 0 "$sample"
script="session open; map 0 FFFF 3; map FF0000 FFFFFF 7; load loop.abs; call WvdiEnvSendCommand 3 2 0; go $insns; timer"
export MSDI_PERIPH_PORT=0x1000 MSDI_PERIPH_PERIOD=1000 MSDI_PERIPH_OUTPUT=/dev/null
bt_add alone env XDG_CONFIG_HOME="$work/cfg_off" "$build/bin/simrun" "$work/alone/Wv513f3.so" -c "$script"
bt_add host_off env XDG_CONFIG_HOME="$work/cfg_off" "$build/bin/simrun" Wv513f3 -c "$script"
bt_add sample env XDG_CONFIG_HOME="$work/cfg_sample" "$build/bin/simrun" Wv513f3 -c "$script"

echo "$(bt_load) before"
bt_run "$runs"
echo "$(bt_load) after the timed runs"
printf '%-10s %10s %16s\n' setting 'median ms' 'ns per insn'
for name in alone host_off sample; do
  ms=$(bt_ms $name)
  printf '%-10s %10s %16s\n' "$name" "$ms" "$(awk -v ms="$ms" -v n="$insns" 'BEGIN { printf "%.1f", ms * 1e6 / n }')"
done
