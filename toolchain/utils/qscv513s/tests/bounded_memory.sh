#!/usr/bin/env bash
# A source far larger than the converter's memory may grow converts whole:
# the program runs with an address space of 100 MiB on a source of 24 MB
# (the records of a source read whole took thirteen times its size), and
# its output holds every line.
#   bounded_memory.sh BIN_DIR OLD.asm
set -u
bin=$1
program=$(cd "$(dirname "$2")" && pwd)/$(basename "$2")
work=$(mktemp -d "${TMPDIR:-/tmp}/qscv_memory.XXXXXXXXXX")
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir src out
grep -v '^ *END' "$program" > body.asm
lines=$(wc -l < body.asm)
[ "$lines" -gt 0 ] || { echo "FAIL: no program in $program"; exit 1; }
# Doubled until it is large enough.
cp body.asm src/big.asm
copies=1
while [ "$(stat -c %s src/big.asm)" -lt 24000000 ]; do
  cat src/big.asm src/big.asm > src/twice.asm
  mv src/twice.asm src/big.asm
  copies=$((copies * 2))
done
echo '  END' >> src/big.asm
( ulimit -v 102400; exec "$bin/qscv513s" -XV -o out src/big.asm > said.txt 2>&1 )
rc=$?
if [ "$rc" != 0 ]; then
  echo "FAIL: exit status $rc: $(tail -3 said.txt)"
  exit 1
fi
got=$(wc -l < out/big.asm)
# The header, then each input line as one or more output lines.
if [ "$got" -lt $((copies * lines + 2)) ]; then
  echo "FAIL: $got lines written for $((copies * lines + 1)) read"
  exit 1
fi
