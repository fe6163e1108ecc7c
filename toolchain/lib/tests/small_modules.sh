#!/usr/bin/env bash
# Small modules for the librarian's tests: m00.obj ... each defining two
# symbols (f00 and g00 ...), assembled in the current folder; prints their
# names joined by commas, as -a takes them.
#   small_modules.sh BIN_DIR COUNT
set -u
bin=$1 count=$2
names=
for i in $(seq -w 0 $((count - 1))); do
  printf '        .PROGRAM m%s\n        .EXPORT f%s, g%s\n        .SECTION CODE,CODE\nf%s:     RETP\ng%s:     RETP\n        .END\n' \
    $i $i $i $i $i > m$i.asm
  "$bin/qasm513s" -cpu KQ51242 m$i.asm > /dev/null || { echo "qasm513s m$i.asm failed" >&2; exit 1; }
  names=${names:+$names,}m$i
done
echo "$names"
