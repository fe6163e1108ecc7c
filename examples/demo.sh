#!/bin/sh
# Runs the built assembler on the bundled example in a scratch folder of the
# build tree and shows what it prints, the object, the listing and the
# preprocessed source it writes.
BUILD=${BUILD:-build}
here=$(cd "$(dirname "$0")" && pwd)
qasm=$(cd "$BUILD/bin" && pwd)/qasm513s || exit 1
work=$BUILD/demo
mkdir -p "$work" && cp "$here/demo.asm" "$here/table.asm" "$work/" || exit 1
run() {
  echo "\$ qasm513s $*"
  (cd "$work" && "$qasm" "$@")
  echo "(exit code $?)"
  echo
}
run -V -cmsg -cpu KQ51339 demo.asm
echo "--- demo.obj, the object module it writes:"
"$BUILD/tests/omfdump" "$work/demo.obj"
echo
run -cpu KQ51339 -l -lcros ON demo.asm
echo "--- demo.lst, the assembly listing it writes:"
cat "$work/demo.lst"
echo
run -P -cpu KQ51339 demo.asm
echo "--- demo.as, the preprocessed source:"
cat "$work/demo.as"
echo
run -cpu KQ99999 demo.asm
run -cpu KQ51339 table.asm
echo "--- table.obj, the object module it writes:"
"$BUILD/tests/omfdump" "$work/table.obj"
