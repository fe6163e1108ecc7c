#!/bin/bash
# Compile time over the e2e programs: every program, preprocessed once by
# the compiler driver for its first chip and model, compiled to assembly
# by ccores with the driver's vector of -O 0, -O 2 and -O 4 (-K0, -K2, -K4) and
# by gcc -O2 -S, the whole corpus one timed command each, in interleaved
# rounds (bench/bench_timing.sh) so that neither always goes first; each
# figure is the median of RUNS rounds, with the median peak memory of one
# compile and, where valgrind is, the instructions of one pass over the
# corpus under callgrind (gcc's driver with the cc1 it starts; INSTR=0
# leaves them out). Programs gcc does not take (the target's own
# keywords) are left out of every variant, so that all three compile the
# same files. Run by hand:
#
#   bench/cc_bench/cc_corpus_bench.sh [BUILD]
#
# Environment: RUNS (5), CC_CORPUS_WORK (the work folder; a fresh one
# under /tmp by default, removed at the end unless KEEP=1).
set -u
BUILD=${1:-build}
RUNS=${RUNS:-5}
((RUNS >= 5)) || echo "cc_corpus_bench: RUNS=$RUNS; medians of fewer than five rounds say little"

here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
. "$here/cc_bench/program_head.sh"
e2e=$here/../toolchain/cc/runtime/tests/e2e
bin=$(cd "$BUILD/bin" 2> /dev/null && pwd) || { echo "cc_corpus_bench: no $BUILD/bin" >&2; exit 1; }
command -v gcc > /dev/null || { echo "cc_corpus_bench: gcc is not on this machine" >&2; exit 1; }
work=${CC_CORPUS_WORK:-$(mktemp -d /tmp/cc_corpus_bench.XXXXXX)}
mkdir -p "$work" || exit 1
[ "${KEEP:-0}" = 1 ] || [ -n "${CC_CORPUS_WORK:-}" ] || trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# One line a program and level: the preprocessed file, then ccores's
# vector for its chip and model.
: > k0.list
: > k2.list
: > gcc.list
taken=0 refused=0 failed=0
for src in "$e2e"/*.c; do
  name=$(basename "$src" .c)
  read_program_head "$src"
  chip=$head_chip model=$head_model extra=$head_ccores
  case $model in S) keyword=SMALL ;; M) keyword=MEDIUM ;; C) keyword=COMPACT ;; L) keyword=LARGE ;; esac
  if ! "$bin/qcc513s" -B -cpu "$chip" -model "$keyword" -P -o "$name.i" "$src" > /dev/null 2>&1; then
    failed=$((failed + 1))
    continue
  fi
  # Both compilers must take the file as it is: a figure of a run that
  # stopped at an error would say nothing.
  if ! gcc -O2 -S -w -std=gnu89 -x cpp-output "$name.i" -o "$name.s" > /dev/null 2>&1; then
    refused=$((refused + 1))
    continue
  fi
  ok=1
  for level in 0 2 4; do
    vector=$("$bin/ccrun" --print-ccores-args "$chip" "$model" "$level" | tr '\n' ' ')
    # shellcheck disable=SC2086
    "$bin/ccores" $vector $extra "$name.i" "$name.$level.asm" > /dev/null 2>&1
    # 1 is a warning of the source.
    [ $? -le 1 ] || ok=0
    [ $ok = 1 ] && echo "$name.i $vector $extra" >> "k$level.tmp"
  done
  if [ $ok = 0 ]; then
    failed=$((failed + 1))
  else
    tail -1 k0.tmp >> k0.list
    tail -1 k2.tmp >> k2.list
    tail -1 k4.tmp >> k4.list
    echo "$name.i" >> gcc.list
    taken=$((taken + 1))
  fi
  rm -f k0.tmp k2.tmp k4.tmp
done
[ "$taken" -gt 0 ] || { echo "cc_corpus_bench: no program compiled" >&2; exit 1; }

# The corpus through one compiler: ccores LIST, or gcc LIST.
cat > corpus.sh << EOF
#!/bin/bash
if [ "\$1" = gcc ]; then
  while read -r file; do gcc -O2 -S -w -std=gnu89 -x cpp-output "\$file" -o out.s || exit 1; done < "\$2"
else
  while read -r file args; do "$bin/ccores" \$args "\$file" out.asm; [ \$? -le 1 ] || exit 1; done < "\$2"
fi
EOF
chmod +x corpus.sh

bt_add "ccores -K0" ./corpus.sh ccores k0.list
bt_add "ccores -K2" ./corpus.sh ccores k2.list
bt_add "ccores -K4" ./corpus.sh ccores k4.list
bt_add "gcc -O2 -S" ./corpus.sh gcc gcc.list

echo "$taken e2e programs ($refused that gcc does not take and $failed that the driver or ccores stops on left out);" \
  "$RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
echo "$(bt_load) after"
declare -A counted=()
if [ "${INSTR:-1}" = 1 ]; then
  counted["ccores -K0"]=$(bt_count ./corpus.sh ccores k0.list)
  counted["ccores -K2"]=$(bt_count ./corpus.sh ccores k2.list)
  counted["ccores -K4"]=$(bt_count ./corpus.sh ccores k4.list)
  counted["gcc -O2 -S"]=$(bt_count ./corpus.sh gcc gcc.list)
fi
printf '%-12s %9s %11s %14s  %s\n' compiler ms "peak KiB" instructions exit
for n in "${bt_names[@]}"; do
  printf '%-12s %9s %11s %14s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "${counted[$n]:--}" "$(bt_rc "$n")"
done
echo
for n in "ccores -K0" "ccores -K2" "ccores -K4"; do
  awk -v name="$n" -v q="$(bt_ms "$n")" -v g="$(bt_ms "gcc -O2 -S")" \
    -v qi="${counted[$n]:-}" -v gi="${counted[gcc -O2 -S]:-}" 'BEGIN {
      if (g > 0) printf "%s / gcc -O2 -S: time %.2f", name, q / g
      if (gi > 0 && qi > 0) printf ", instructions %.2f", qi / gi
      print ""
    }'
done
echo "target: at or below gcc -O2 -S"
