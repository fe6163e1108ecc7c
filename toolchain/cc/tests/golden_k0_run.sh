#!/bin/bash
# The -K0 goldens that are whole programs (a main function) run on the
# simulator: ccrun compiles each for the chip its side file names and
# the program must exit with 0 (main checks what its functions did).
# With OPT_DIFF (opt_diff.sh), each runs at every optimised level against
# its -K0 run instead.
#   golden_k0_run.sh CCRUN GOLDEN_DIR [OPT_DIFF]
set -u
ccrun=$(realpath "$1") golden=$(realpath "$2") opt_diff=${3:-}
[ -z "$opt_diff" ] || OPT_DIFF_LIB=1 source "$opt_diff"
fail=0
n=0
for src in "$golden"/*.c; do
  [ -f "$src" ] || continue
  grep -q '^int main' "$src" || continue
  name=$(basename "$src" .c)
  chip=$(awk '$1 == "chip" { print $2; exit }' "$golden/$name.cmd" 2>/dev/null)
  [ -n "$chip" ] || { echo "$name: $name.cmd names no chip"; fail=1; continue; }
  n=$((n + 1))
  # The arguments after the vector go to ccores as they do in the compare.
  extra=()
  for word in $(sed -n 's/^args //p' "$golden/$name.cmd" | head -1); do extra+=(-X "$word"); done
  if [ -n "$opt_diff" ]; then
    opt_diff "$ccrun" "$name" -chip "$chip" "${extra[@]}" "$src" || fail=1
    continue
  fi
  out=$("$ccrun" -chip "$chip" "${extra[@]}" "$src" 2>&1)
  rc=$?
  if [ $rc -ne 0 ]; then
    echo "$name ($chip): exit $rc"
    printf '%s\n' "$out" | head -10
    fail=1
  fi
done
[ $n -gt 0 ] || { echo "no golden program in $golden"; exit 1; }
echo "$n golden programs ran"
exit $fail
