#!/bin/sh
# Runs the built assembler on the bundled example and shows what it prints.
BUILD=${BUILD:-build}
here=$(cd "$(dirname "$0")" && pwd)
qasm=$(cd "$BUILD/bin" && pwd)/qasm513s || exit 1
run() {
  echo "\$ qasm513s $*"
  (cd "$here" && "$qasm" "$@")
  echo "(exit code $?)"
  echo
}
run -V -cmsg -cpu KQ51339 demo.asm
run -cpu KQ51339 -w 5 demo.asm
run -cpu KQ99999 demo.asm
