#!/bin/bash
# Every program of the corpus compiles with the driver's arguments at
# -K0 for a chip of each series, KQ51254 (2), KQ51548 (0) and KQ5F782
# (1): the compiler ends with 0 or 1, writes the assembly source, and the
# assembler takes it for that chip.
#   co_corpus_k0.sh CCORES QASM LIBDIR CORPUS_DIR
# With SOURCES=any, the .c files under CORPUS_DIR and its subfolders go
# through the same compiles, where only a crash or an internal error (any
# exit but 0-3: errors in the source) counts; the assembler runs on those that end with 0.
set -u
here=$(cd "$(dirname "$0")" && pwd)
ccores=$(realpath "$1") qasm=$(realpath "$2") libdir=$(realpath "$3") corpus=$(realpath "$4")
# shellcheck source=k0_vector.sh
. "$here/k0_vector.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/co_corpus_k0.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
any=${SOURCES:-}
if [ "$any" = any ]; then
  mapfile -t sources < <(find "$corpus" -name '*.c' -type f | sort)
else
  sources=("$corpus"/*.c)
fi
fail=0
n=0
for chip_series in KQ51254:2 KQ51548:0 KQ5F782:1; do
  chip=${chip_series%:*}
  k0_vector "$libdir" "$chip" || { echo "$chip: not in the CPU information"; exit 1; }
  [ "$K0_SERIES" = "${chip_series#*:}" ] || { echo "$chip: family $K0_FAMILY gives series $K0_SERIES"; fail=1; }
  for src in "${sources[@]}"; do
    [ -f "$src" ] || continue
    name=$(basename "$src" .c)
    rm -f t.c t.asm t.obj
    cp "$src" t.c
    "$ccores" -w0 "${K0_ARGS[@]}" t.c t.asm > out 2>&1
    rc=$?
    n=$((n + 1))
    case $rc in
      0 | 1) ;;
      2 | 3) [ "$any" = any ] && continue ;&
      *)
        echo "${src#"$corpus"/} ($chip): exit $rc"
        tail -5 out
        fail=1
        continue ;;
    esac
    if [ ! -f t.asm ]; then
      echo "${src#"$corpus"/} ($chip): no assembly source"
      fail=1
      continue
    fi
    if ! "$qasm" -cpu "$chip" t.asm -o t.obj > asm.out 2>&1; then
      echo "${src#"$corpus"/} ($chip): the assembler fails on the output"
      head -10 asm.out
      fail=1
    fi
  done
done
[ $n -gt 0 ] || { echo "no program in $corpus"; exit 1; }
echo "$n compiles"
exit $fail
