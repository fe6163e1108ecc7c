#!/usr/bin/env bash
# ccrun --print-ccores-args CHIP gives, for a chip of each CPU family
# code, the arguments the shell vector of the compiler's tests gives.
#   k0_vector_match.sh CCRUN LIBDIR K0_VECTOR_SH
set -u
ccrun=$1 libdir=$2
# shellcheck source=/dev/null
. "$3"
fail=0
n=0
while IFS=, read -r chip _; do
  k0_vector "$libdir" "$chip" || continue
  want=$(printf '%s\n' "${K0_ARGS[@]}")
  got=$("$ccrun" --print-ccores-args "$chip") || { echo "$chip: ccrun failed"; fail=1; continue; }
  if [ "$got" != "$want" ]; then
    echo "$chip (family $K0_FAMILY): ccrun's vector differs:"
    diff <(printf '%s\n' "$want") <(printf '%s\n' "$got") | head -10
    fail=1
  fi
  n=$((n + 1))
done < <(tail -n +2 "$libdir/513.csv")
[ "$n" -gt 5 ] || { echo "only $n chips compared"; exit 1; }
echo "$n chips"
exit "$fail"
