#!/bin/bash
# The compiler driver against its phase programs run by hand: the C
# sources of the run-time library (94 files) compiled to objects for
# KQ51254, once by one qcc513s command (ppcores, ccores and qasm513s
# through response files, the objects copied out of its work folder) and
# once by a shell loop that runs the same three programs with the same
# arguments on each source, in interleaved rounds (bench/bench_timing.sh)
# so that neither always goes first. Each figure is the median of RUNS
# rounds, with the median peak memory and the instructions of one run of
# each under callgrind, the programs they start counted in (INSTR=0 leaves
# them out). Run by hand:
#
#   bench/qcc/qcc_bench.sh [BUILD]
set -u
BUILD=${1:-build}
RUNS=${RUNS:-5}
((RUNS >= 5)) || echo "qcc_bench: RUNS=$RUNS; medians of fewer than five rounds say little"
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
bin=$(cd "$BUILD/bin" 2> /dev/null && pwd) || { echo "qcc_bench: no $BUILD/bin" >&2; exit 1; }
lib=$(cd "$BUILD/lib/513" 2> /dev/null && pwd) || { echo "qcc_bench: no $BUILD/lib/513" >&2; exit 1; }
for p in qcc513s ppcores ccores qasm513s ccrun; do
  [ -x "$bin/$p" ] || { echo "qcc_bench: no $bin/$p" >&2; exit 1; }
done
work=$(mktemp -d /tmp/qcc_bench.XXXXXX)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/driver" "$work/hand" "$work/tmp"
export TMP=$work/tmp

mapfile -t sources < <(ls "$here"/../toolchain/cc/runtime/*/*.c | sort)
((${#sources[@]} > 0)) || { echo "qcc_bench: no sources" >&2; exit 1; }

# The driver's arguments for each program, as it gives them (README).
mapfile -t ccores_args < <("$bin/ccrun" --print-ccores-args KQ51254)
cat > "$work/by_hand.sh" << HAND
#!/bin/bash
# ppcores, ccores and qasm513s on each source, as the driver runs them.
set -e
for src in "\$@"; do
  stem=\${src##*/}
  stem=\${stem%.c}
  "$bin/ppcores" -B -D__CPU_16L__ -D__CPU_KQ51254__ -D__COMPILER_QCC513__ -Xa -kanji=sjis \\
    "-msg=$lib/qcc513p_a.msg" "-Y$lib/include" "\$src" "\$stem.i"
  "$bin/ccores" $(printf '%q ' "${ccores_args[@]}") "\$stem.i" "\$stem.asm"
  "$bin/qasm513s" -cpu KQ51254 -Xl "\$stem.asm" -o "\$stem.obj" -name "\$stem"
done
HAND
chmod +x "$work/by_hand.sh"

# Both must compile every source before they are timed.
(cd "$work/driver" && "$bin/qcc513s" -B -cpu KQ51254 "${sources[@]}" > out 2>&1) ||
  { echo "qcc_bench: qcc513s failed:" >&2; head "$work/driver/out" >&2; exit 1; }
(cd "$work/hand" && "$work/by_hand.sh" "${sources[@]}" > out 2>&1) ||
  { echo "qcc_bench: the programs by hand failed:" >&2; head "$work/hand/out" >&2; exit 1; }
[ "$(ls "$work/driver"/*.obj | wc -l)" = "${#sources[@]}" ] || { echo "qcc_bench: objects missing" >&2; exit 1; }

cd "$work/driver" || exit 1
bt_add qcc513s "$bin/qcc513s" -B -cpu KQ51254 "${sources[@]}"
bt_add "by hand" bash -c 'cd ../hand && exec ./../by_hand.sh "$@"' _ "${sources[@]}"
echo "${#sources[@]} sources; $RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
echo "$(bt_load) after"
declare -A counted=()
if [ "${INSTR:-1}" = 1 ]; then
  counted[qcc513s]=$(bt_count "$bin/qcc513s" -B -cpu KQ51254 "${sources[@]}")
  counted["by hand"]=$(cd ../hand && bt_count ./../by_hand.sh "${sources[@]}")
fi
printf '%-10s %9s %11s %16s  %s\n' run ms "peak KiB" instructions exit
for n in "${bt_names[@]}"; do
  printf '%-10s %9s %11s %16s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "${counted[$n]:--}" "$(bt_rc "$n")"
done
