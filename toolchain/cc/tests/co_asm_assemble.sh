#!/bin/sh
# Every assembly golden of the code output (the co_asm_, co_data_ and
# cg_ cases) is a source the assembler takes: qasm513s ends with 0 on
# each, for the chip the run or its case names in a file `chip` (one
# line; KQ51254 without one), with -rp where it marks register passing,
# as the driver gives it.
#   co_asm_assemble.sh QASM CASES_DIR
set -u
qasm=$1
cases=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail=0
count=0
for f in $(find "$cases"/co_asm_* "$cases"/co_data_* "$cases"/cg_* -path '*/expect/*.asm' -type f 2> /dev/null | sort); do
  rp=""
  grep -q '^	\.REG_PASS$' "$f" && rp="-rp"
  # The run's folder holds expect/; a case's runs are under its runs/.
  run_dir=${f%/expect/*}
  case_dir=${run_dir%/runs/*}
  chip=KQ51254
  if [ -f "$run_dir/chip" ]; then chip=$(head -1 "$run_dir/chip")
  elif [ -f "$case_dir/chip" ]; then chip=$(head -1 "$case_dir/chip")
  fi
  if ! (cd "$work" && "$qasm" -cpu "$chip" $rp "$f" -o "$work/t.obj" > "$work/out" 2>&1); then
    echo "${f#"$cases"/} (-cpu $chip): qasm513s failed:"
    head -20 "$work/out"
    fail=1
  fi
  count=$((count + 1))
done
[ "$count" -gt 0 ] || { echo "no golden found"; fail=1; }
exit $fail
