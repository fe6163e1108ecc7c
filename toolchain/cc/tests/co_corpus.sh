#!/bin/bash
# Every program of the corpus goes through the code output with every
# dump of its stages on and without them: the compiler ends with 0 or 1,
# the dumps leave the assembly source as it is without them, and the
# assembler takes it.
#   co_corpus.sh CCORES QASM CORPUS_DIR
set -u
ccores=$(realpath "$1") qasm=$(realpath "$2") corpus=$(realpath "$3")
work=$(mktemp -d "${TMPDIR:-/tmp}/co_corpus.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
dumps=(-zbe=be1=0,1,2,3,4,5 -zbe=be2=0,1,2 -zbe=be5=0,1,2,3,4)
fail=0
n=0
for src in "$corpus"/*.c; do
  name=$(basename "$src" .c)
  cp "$src" "$name.c"
  # The dumps can be large: only their size is kept.
  bytes=$("$ccores" -w0 "${dumps[@]}" "$name.c" dumped.asm 2>&1 | wc -c; exit "${PIPESTATUS[0]}")
  rc=$?
  case $rc in
    0 | 1) ;;
    *) echo "$name (dumps on): exit $rc"; "$ccores" -w0 "${dumps[@]}" "$name.c" dumped.asm 2>&1 | tail -5; fail=1 ;;
  esac
  "$ccores" -w0 "$name.c" "$name.asm" > plain.out 2>&1
  rc=$?
  case $rc in
    0 | 1) ;;
    *) echo "$name: exit $rc"; tail -5 plain.out; fail=1 ;;
  esac
  if [ ! -f "$name.asm" ]; then
    echo "$name: no assembly source"
    fail=1
  else
    cmp -s dumped.asm "$name.asm" || { echo "$name: the dumps change the assembly source"; fail=1; }
    "$qasm" -cpu KQ51254 "$name.asm" > asm.out 2>&1
    rc=$?
    [ $rc = 0 ] || { echo "$name.asm: the assembler ends with $rc"; head -20 asm.out; fail=1; }
  fi
  echo "$name: $bytes bytes of dumps"
  rm -f dumped.asm "$name.asm" "$name".obj plain.out asm.out
  n=$((n + 1))
done
[ $n -gt 0 ] || { echo "no program in $corpus"; exit 1; }
exit $fail
