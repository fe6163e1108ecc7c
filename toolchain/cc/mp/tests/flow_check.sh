#!/usr/bin/env bash
# The flow-graph check after the optimiser over the e2e programs at every
# level: each program is preprocessed once by the compiler driver (as ccrun
# has it preprocessed), then compiled by the checking ccores with the
# driver's vector of its chip at each level, -K1 to -K4, and under the full
# vectors of the e2e oracle (the checker ends with 4 when the check
# fails). Each compile is done again by ccores, whose output must be the
# same byte for byte: the check runs with a large environment and the
# second compile under an empty one, so that nothing the environment moves
# (the stack's start, the heap's addresses) reaches the output. SHARD and SHARDS (default 0 and 1) take every
# SHARDS-th program from the SHARD-th.
#   flow_check.sh CCRUN CHECKING_CCORES E2E_DIR [SHARD SHARDS]
set -u
ccrun=$1 checker=$2 dir=$3 shard=${4:-0} shards=${5:-1}
driver=$(dirname "$ccrun")/qcc513s
ccores=$(dirname "$ccrun")/ccores
# The oracle's variants: a name, -O LEVEL and -X words.
OPT_DIFF_LIB=1 source "$dir/../opt_diff.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/flow_check.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0 count=0 index=-1
# About 200 KB of environment: enough to move the stack and the first
# allocations by pages.
big_env=()
for i in $(seq 1 1500); do big_env+=("M513_FLOW_PAD_$i=$(printf '%0128d' "$i")"); done
for src in "$dir"/*.c; do
  index=$((index + 1))
  [ $((index % shards)) -eq "$shard" ] || continue
  name=$(basename "$src" .c)
  chips=$(head -5 "$src" | sed -n 's@.*/\* *chips: *\([^*]*[^ *]\) *\*/.*@\1@p')
  chip=${chips%% *}
  [ -n "$chip" ] || chip=KQ51254
  model=$(head -5 "$src" | sed -n 's@.*/\* *model: *\([SMCL]\) *\*/.*@\1@p')
  [ -n "$model" ] || model=S
  extra=$(head -5 "$src" | sed -n 's@.*/\* *ccores: *\([^*]*[^ *]\) *\*/.*@\1@p')
  mkdir -p "$work/$name"
  case $model in S) keyword=SMALL ;; M) keyword=MEDIUM ;; C) keyword=COMPACT ;; L) keyword=LARGE ;; esac
  # Preprocessed by the driver as ccrun has it preprocessed, and compiled
  # once at -K0 by ccrun.
  if ! "$driver" -B -cpu "$chip" -model "$keyword" -P -o "$work/$name/$name.i" "$src" > "$work/$name/pp.log" 2>&1 ||
     ! "$ccrun" -c -chip "$chip" -model "$model" -o "$work/$name/$name.obj" "$src" >> "$work/$name/pp.log" 2>&1; then
    echo "$name: not compiled at -K0:"; cat "$work/$name/pp.log"; fail=1; continue
  fi
  while read -r variant options; do
    set -- $options
    level=$2
    shift 2
    words=()
    while [ $# -ge 2 ]; do words+=("$2"); shift 2; done
    mapfile -t vector < <("$ccrun" --print-ccores-args "$chip" "$model" "$level")
    count=$((count + 1))
    out=$work/$name/$variant
    # shellcheck disable=SC2086
    env "${big_env[@]}" "$checker" "${vector[@]}" "${words[@]}" $extra "$work/$name/$name.i" "$out.asm" > "$out.log" 2>&1
    code=$?
    # 1 is a warning of the source, 2 an error of the front end at that
    # level (-K4 takes the built-in library's declarations).
    if [ "$code" -eq 2 ] && grep -q ' E[0-9]*C: ' "$out.log"; then
      echo "$name does not compile at $variant"
      continue
    elif [ "$code" -gt 1 ]; then
      echo "$name at $variant: exit code $code"; grep -v '^\*\*\* .* [WI][0-9]*C: ' "$out.log" | head -30; fail=1
      continue
    fi
    # shellcheck disable=SC2086
    env -i "$ccores" "${vector[@]}" "${words[@]}" $extra "$work/$name/$name.i" "$out.again.asm" > /dev/null 2>&1
    cmp -s "$out.asm" "$out.again.asm" ||
      { echo "$name at $variant: compiled twice (a large environment, then none), the outputs differ:"
        diff "$out.asm" "$out.again.asm" | head -20; fail=1; }
  done < <(opt_variants)
done
echo "$count compiles checked"
exit $fail
