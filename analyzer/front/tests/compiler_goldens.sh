#!/bin/bash
# anacom over the compiler's own cases, each run with the case's
# arguments: the diagnostic lines must be ccores's, except in the cases
# named below, where the analyser's front end differs; no run may crash.
#   compiler_goldens.sh ANACOM CASES
set -u
anacom=$1
cases=$2
fail=0
runs=0
# case: why its lines differ
declare -A differs=(
  [decl_arrays]="a file-level array never given its size stays incomplete (no W1000C)"
  [decl_block_extern_initializer/w4]="the extern-with-initializer check is one of modes S and C only, no level's (no W1116C)"
  [fold_absurd]="a constant shift whose folding overflowed keeps its folded value (no E4032C)"
  [stmt_switch_no_promotion/unpromoted]="Lno-integer-promoting is no named switch of the analyser"
  [tag_bitfields/default]="an enumeration bit-field is accepted (no E4247C)"
  [tag_bitfields/w6c]="an enumeration bit-field is accepted and takes W1117C instead of E4247C"
)
# cases not run at all: what they check the analyser does not do
declare -A skipped=(
  [direct_data_file]="the analyser reads no direct-area data file: its switch letter S is a flag"
)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$(cd "$(dirname "$anacom")/.." && pwd)
# pick FILE: the run's own, else the case's.
pick() { if [[ -e "$conf/$1" ]]; then echo "$conf/$1"; elif [[ -e "$case/$1" ]]; then echo "$case/$1"; fi; }
one_run() {  # label
  local label=$1 args_file stdout_file line
  args_file=$(pick args)
  stdout_file=$(pick stdout)
  [[ -n "$args_file" && -n "$stdout_file" ]] || return 0
  rm -rf "$work/run" && mkdir -p "$work/run/.tmp"
  [[ -d "$case/files" ]] && cp -R "$case/files/." "$work/run/"
  [[ "$conf" != "$case" && -d "$conf/files" ]] && cp -R "$conf/files/." "$work/run/"
  local args=()
  while IFS= read -r line || [[ -n "$line" ]]; do
    line=${line//@WORK@/$work/run}
    args+=("${line//@ROOT@/$root}")
  done < "$args_file"
  (cd "$work/run" && TMP="$work/run/.tmp" timeout 60 "$anacom" "${args[@]}" > "$work/out" 2>/dev/null < /dev/null)
  local code=$?
  runs=$((runs + 1))
  if [[ $code -gt 3 ]]; then
    echo "FAIL: $label: anacom ${args[*]} ended with $code"
    fail=1
    return
  fi
  local expected actual
  expected=$(grep -a '^\*\*\* ' "$stdout_file" | sed "s|@WORK@|$work/run|g")
  actual=$(grep -a '^\*\*\* ' "$work/out")
  if [[ -n "${differs[$label]+set}" ]]; then
    [[ "$expected" == "$actual" ]] && { echo "FAIL: $label no longer differs (${differs[$label]})"; fail=1; }
  elif [[ "$expected" != "$actual" ]]; then
    echo "FAIL: $label: anacom ${args[*]}"
    diff <(printf '%s\n' "$expected") <(printf '%s\n' "$actual") | head -${DIFF_LINES:-10}
    fail=1
  fi
}
for case in "$cases"/*/; do
  case=${case%/}
  name=$(basename "$case")
  [[ -n "${skipped[$name]+set}" ]] && continue
  if [[ -d "$case/runs" ]]; then
    for conf in "$case"/runs/*/; do
      conf=${conf%/}
      one_run "$name/$(basename "$conf")"
    done
  else
    conf=$case
    one_run "$name"
  fi
done
[[ $runs -gt 0 ]] || { echo "FAIL: no run in $cases"; fail=1; }
echo "$runs runs"
exit $fail
