#!/bin/bash
# The driver's -K0 arguments: the family codes of the family column and
# chip name, the series and library they give, and every argument of the
# vector taken by ccores for each chip of the CPU information.
#   k0_vector_test.sh CCORES LIBDIR
set -u
here=$(cd "$(dirname "$0")" && pwd)
ccores=$(realpath "$1") libdir=$(realpath "$2")
. "$here/k0_vector.sh"
fail=0
check() { [ "$2" = "$3" ] || { echo "$1: $2, not $3"; fail=1; }; }
while read -r chip family code; do
  check "$chip $family" "$(k0_family_code "$chip" "$family")" "$code"
done <<'CASES'
KQ51242 RQN16L 1
KQ51247A RQN16L 2
KQ51247a RQN16L 2
KQ51254 RQN16 3
KQ51xx RQN16H 4
KQ51548 RQN16F 5
KQ51339 RQN16LX 6
KQ5F338LS RQN16LX 6
KQ51673 RQN16LX 6
KQ51483 RQN16LX 9
KQ5F0L RQN16LX 9
KQ5F782 RQN16FX 11
CASES
k0_family_code KQ1 RQN99 > /dev/null && { echo "RQN99 has a family code"; fail=1; }
k0_vector "$libdir" KQ00000 && { echo "KQ00000 gave a vector"; fail=1; }
work=$(mktemp -d "${TMPDIR:-/tmp}/k0_vector.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
echo 'int x;' > t.c
while IFS=, read -r chip family _; do
  k0_vector "$libdir" "$chip" || { echo "$chip ($family): no vector"; fail=1; continue; }
  case $K0_FAMILY in
    5) series=0 lib=lib482s.lib ;;
    9 | 11) series=1 lib=lib487s.lib ;;
    6) series=2 lib=lib486s.lib ;;
    *) series=2 lib=lib513s.lib ;;
  esac
  check "$chip series" "$K0_SERIES" "$series"
  case " ${K0_ARGS[*]} " in *" -zbe=lib=$lib "*) ;; *) echo "$chip: no -zbe=lib=$lib"; fail=1 ;; esac
  out=$("$ccores" "${K0_ARGS[@]}" t.c t.asm 2>&1)
  rc=$?
  [ $rc = 0 ] && [ -z "$out" ] || { echo "$chip: ccores ends with $rc on its vector: $out"; fail=1; }
done < <(tail -n +2 "$libdir/513.csv")
exit $fail
