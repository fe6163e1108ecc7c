#!/bin/bash
# Every program of the corpus compiles at -w0 without a message, and its
# -zdump=cfe -zdbg=A dump is the same in two runs, the second with the heap
# filled with another byte and the environment (and so the stack) moved:
# what the dump shows depends on the source alone. Both without options and
# with -O -K2 (switch tables, loop nests).
#   corpus_dumps.sh CCORES CORPUS_DIR
set -u
ccores=$1 corpus=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/corpus_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
n=0
# The header's clock line is the one thing a dump may change.
dump() { sed '/^#### user /d' "$1"; }
for options in "" "-O -K2"; do
  read -r -a opts <<< "$options"
  for src in "$corpus"/*.c; do
    name=$(basename "$src" .c)
    cp "$src" "$name.c"
    label="$name${options:+ ($options)}"
    for run in 1 2; do
      if [ $run = 1 ]; then
        env MALLOC_PERTURB_=0 "$ccores" "${opts[@]}" -w0 -zdump=cfe -zdbg=A "$name.c" "$name.s" > "$name.$run" 2>&1
      else
        env MALLOC_PERTURB_=165 CORPUS_PAD="$(printf '%0999d' 0)" "$ccores" "${opts[@]}" -w0 -zdump=cfe -zdbg=A "$name.c" "$name.s" > "$name.$run" 2>&1
      fi
      rc=$?
      [ $rc = 0 ] || { echo "$label: exit $rc (run $run)"; head -20 "$name.$run"; fail=1; }
      if grep -q '^\*\*\*' "$name.$run"; then echo "$label: diagnostics (run $run)"; grep '^\*\*\*' "$name.$run" | head; fail=1; fi
    done
    grep -q '^#### filename' "$name.1" || { echo "$label: no dump"; fail=1; }
    if ! cmp -s <(dump "$name.1") <(dump "$name.2"); then
      echo "$label: the two dumps differ"
      diff <(dump "$name.1") <(dump "$name.2") | head -20
      fail=1
    fi
    n=$((n + 1))
    rm -f "$name.1" "$name.2" "$name.s"
  done
done
[ $n -gt 0 ] || { echo "no program in $corpus"; exit 1; }
exit $fail
