#!/usr/bin/env bash
# The flow-graph check after the optimiser over the e2e programs at every
# level: each program is preprocessed once by the compiler driver (as ccrun
# has it preprocessed), then compiled by the checking ccores with the
# driver's vector of its chip and -K1 to -K4 (the checker ends with 4 when
# the check fails).
#   flow_check.sh CCRUN CHECKING_CCORES E2E_DIR
set -u
ccrun=$1 checker=$2 dir=$3
driver=$(dirname "$ccrun")/qcc513s
work=$(mktemp -d "${TMPDIR:-/tmp}/flow_check.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0 count=0
for src in "$dir"/*.c; do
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
  mapfile -t vector < <("$ccrun" --print-ccores-args "$chip" "$model")
  for level in 1 2 3 4; do
    count=$((count + 1))
    # shellcheck disable=SC2086
    "$checker" "${vector[@]}" $extra -K$level "$work/$name/$name.i" "$work/$name/k$level.asm" > "$work/$name/k$level.log" 2>&1
    code=$?
    # 1 is a warning of the source, 2 an error of the front end at that
    # level (-K4 takes the built-in library's declarations).
    if [ "$code" -eq 2 ] && grep -q ' E[0-9]*C: ' "$work/$name/k$level.log"; then
      echo "$name does not compile at -K$level"
    elif [ "$code" -gt 1 ]; then
      echo "$name at -K$level: exit code $code"; grep -v '^\*\*\* .* [WI][0-9]*C: ' "$work/$name/k$level.log" | head -30; fail=1
    fi
  done
done
echo "$count compiles checked"
exit $fail
