#!/bin/sh
# Every assembly golden of the code output (the co_asm_ and co_data_
# cases) is a source the assembler takes: qasm513s -cpu KQ51254 ends
# with 0 on each, with -rp where it marks register passing, as the
# driver gives it.
#   co_asm_assemble.sh QASM CASES_DIR
set -u
qasm=$1
cases=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
count=0
for f in $(find "$cases"/co_asm_* "$cases"/co_data_* -path '*/expect/*.asm' -type f | sort); do
  rp=""
  grep -q '^	\.REG_PASS$' "$f" && rp="-rp"
  if ! (cd "$work" && "$qasm" -cpu KQ51254 $rp "$f" -o "$work/t.obj" > "$work/out" 2>&1); then
    echo "${f#"$cases"/}: qasm513s failed:"
    head -20 "$work/out"
    fail=1
  fi
  count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "no golden found"; fail=1; }
exit $fail
