#!/bin/bash
# The run-time library's integer programs with the routine bodies in the
# compiled file (-zbe=513FLASH) behave as with the library's members.
#   flash_e2e.sh CCRUN RUN_E2E E2E_DIR
set -u
ccrun=$(realpath "$1") run_e2e=$2 e2e=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/flash_e2e.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
n=0
for run in int_word:S int_long:S int_ulong:S int_far_copy_c:C int_builtin_l:L; do
  name=${run%:*} model=${run#*:}
  [ -f "$e2e/$name.c" ] || continue
  chips="KQ51254 KQ51548"
  # The series-0 simulator core lacks the far-data forms of models C and L.
  case $model in C | L) chips=KQ51254 ;; esac
  for chip in $chips; do
    bash "$run_e2e" "$ccrun" "$e2e/$name.c" "$chip" "$model" -X -zbe=513FLASH || fail=1
    n=$((n + 1))
  done
done
# The bodies are in the output, not declared: one program kept.
"$ccrun" -X -zbe=513FLASH -keep "$work/kept" "$e2e/int_word.c" > /dev/null
if ! grep -q '^DIVW:' "$work/kept/int_word.asm" || grep -q 'GLOBAL.DIVW$' "$work/kept/int_word.asm"; then
  echo "int_word: no DIVW body in the output"
  fail=1
fi
[ $n -gt 0 ] || { echo "no program in $e2e"; exit 1; }
echo "$n FLASH runs"
exit $fail
