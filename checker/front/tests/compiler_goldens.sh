#!/bin/bash
# chkcom over the compiler's own cases, with each run's arguments: every
# line it prints under a compiler number must be the compiler's number
# and text (the policy changes the others), and no run may crash.
#
#   compiler_goldens.sh CHKCOM CHECKER CASES ROOT
set -u
chkcom=$1
checker=$2
cases=$3
root=$4
fail=0
runs=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
for case in "$cases"/*/; do
  [ -d "$case/files" ] || continue
  # The runs' argument lines: the headers of the case's sources.
  while IFS= read -r line; do
    words=${line#*: }
    words=${words% \*/}
    rm -rf "$work/run" && mkdir "$work/run" && cp -R "$case/files/." "$work/run/"
    read -ra args <<< "${words//@ROOT@/$root}"
    args=("${args[@]//@WORK@/$work/run}")
    (cd "$work/run" && timeout 60 "$chkcom" "${args[@]}" > "$work/out" 2>/dev/null < /dev/null)
    code=$?
    runs=$((runs + 1))
    if [ "$code" -gt 3 ]; then
      echo "FAIL: $(basename "$case"): chkcom ${args[*]} ended with $code"
      fail=1
    fi
    if ! report=$("$checker" < "$work/out"); then
      echo "FAIL: $(basename "$case"): chkcom ${args[*]}"
      echo "$report"
      fail=1
    fi
  done < <(grep -h '^/\* ARGS[^:]*: ' "$case"/files/*.c 2>/dev/null)
done
[ "$runs" -gt 0 ] || { echo "FAIL: no run in $cases"; fail=1; }
exit $fail
