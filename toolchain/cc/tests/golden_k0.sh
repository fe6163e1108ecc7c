#!/bin/bash
# The -K0 goldens: every case NAME of GOLDEN_DIR is a C source NAME.c, its
# expected assembly source NAME.asm and a side file NAME.cmd. The side
# file's line "chip CHIP" names the chip whose -K0 vector the driver
# passes (k0_vector.sh), an optional line "args ..." the arguments that
# follow the vector; the exact command line is then
#   ccores <vector> <args> NAME.c NAME.asm
# in a folder holding a copy of NAME.c. Lines starting with "#" say which
# rules shape the expected lines. The output must equal NAME.asm byte for
# byte, and qasm513s must take NAME.asm for the chip (with -g when the
# arguments hold -g). When the case has NAME.stk, the stack listing the
# run writes under that name must equal it; when it has NAME.out, the
# compiler's standard output must.
#   golden_k0.sh CCORES QASM LIBDIR GOLDEN_DIR [NAME...]
# With KEEP=DIR the outputs that differ are left in DIR for review.
set -u
here=$(cd "$(dirname "$0")" && pwd)
ccores=$(realpath "$1") qasm=$(realpath "$2") libdir=$(realpath "$3") golden=$(realpath "$4")
shift 4
# shellcheck source=k0_vector.sh
. "$here/k0_vector.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/golden_k0.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
if [ $# -gt 0 ]; then
  names=("$@")
else
  names=()
  for src in "$golden"/*.c; do
    [ -f "$src" ] && names+=("$(basename "$src" .c)")
  done
fi
fail=0
n=0
for name in "${names[@]}"; do
  src=$golden/$name.c expect=$golden/$name.asm cmd=$golden/$name.cmd
  for f in "$src" "$expect" "$cmd"; do
    [ -f "$f" ] || { echo "$name: no $(basename "$f")"; fail=1; continue 2; }
  done
  chip=$(awk '$1 == "chip" { print $2; exit }' "$cmd")
  [ -n "$chip" ] || { echo "$name: $name.cmd names no chip"; fail=1; continue; }
  read -r -a extra <<< "$(sed -n 's/^args //p' "$cmd" | head -1)"
  k0_vector "$libdir" "$chip" || { echo "$name: $chip is not in the CPU information"; fail=1; continue; }
  rm -rf "$work/c" && mkdir "$work/c" && cp "$src" "$work/c/$name.c"
  (cd "$work/c" && "$ccores" "${K0_ARGS[@]}" "${extra[@]}" "$name.c" "$name.asm" > out 2>&1)
  rc=$?
  n=$((n + 1))
  if [ $rc -gt 1 ] || [ ! -f "$work/c/$name.asm" ]; then
    echo "$name ($chip): ccores exit $rc"
    tail -5 "$work/c/out"
    fail=1
    continue
  fi
  if ! cmp -s "$work/c/$name.asm" "$expect"; then
    echo "$name ($chip): the output differs from $name.asm"
    echo "  ccores ${K0_ARGS[*]} ${extra[*]} $name.c $name.asm"
    diff -u "$expect" "$work/c/$name.asm" | head -40
    [ -n "${KEEP:-}" ] && mkdir -p "$KEEP" && cp "$work/c/$name.asm" "$KEEP/$name.asm"
    fail=1
  fi
  for side in stk out; do
    [ -f "$golden/$name.$side" ] || continue
    got=$work/c/$name.$side
    [ "$side" = out ] && got=$work/c/out
    if ! cmp -s "$got" "$golden/$name.$side"; then
      echo "$name ($chip): the $side output differs from $name.$side"
      diff -u "$golden/$name.$side" "$got" | head -40
      fail=1
    fi
  done
  debug=()
  for word in "${extra[@]}"; do [ "$word" = -g ] && debug=(-g); done
  if ! (cd "$work/c" && "$qasm" -cpu "$chip" "${debug[@]}" "$expect" -o "$work/c/t.obj" > asm.out 2>&1) ||
    [ -s "$work/c/asm.out" ]; then
    echo "$name ($chip): qasm513s fails on $name.asm"
    head -10 "$work/c/asm.out"
    fail=1
  fi
done
[ $n -gt 0 ] || { echo "no golden case in $golden"; exit 1; }
echo "$n goldens compared"
exit $fail
