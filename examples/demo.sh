#!/bin/sh
# Runs the built assembler on the bundled examples in a scratch folder of the
# build tree and shows what it prints, the objects, the listing and the
# preprocessed source it writes. It fails (exit 1) when a run ends with
# another exit code than its example expects or an output is missing or
# unreadable, so a broken example cannot pass for a demonstration; `make
# check` runs it as a test.
BUILD=${BUILD:-build}
here=$(cd "$(dirname "$0")" && pwd)
qasm=$(cd "$BUILD/bin" && pwd)/qasm513s || exit 1
omfdump=$(cd "$BUILD/tests" && pwd)/omfdump || exit 1
work=${DEMO_WORK:-$BUILD/demo}
# A fresh folder: an output left by an earlier demo must not stand in for
# one this run failed to write.
rm -rf "$work"
mkdir -p "$work" && cp "$here/demo.asm" "$here/table.asm" "$work/" || exit 1
failed=0

# run CODE ARG...: one run of the assembler, which must end with CODE; one
# that must succeed may not print a diagnostic (a warning) either.
run() {
  want=$1
  shift
  echo "\$ qasm513s $*"
  (cd "$work" && "$qasm" "$@") > "$work/.out"
  code=$?
  cat "$work/.out"
  echo "(exit code $code)"
  if [ "$code" != "$want" ]; then
    echo "*** demo: expected exit code $want"
    failed=1
  elif [ "$want" = 0 ] && grep -q '^\*\*\* ' "$work/.out"; then
    echo "*** demo: expected no diagnostic"
    failed=1
  fi
  echo
}

# show FILE TEXT: an output the last run must have written, dumped when it
# is an object module.
show() {
  echo "--- $1, $2:"
  if [ ! -f "$work/$1" ]; then
    echo "*** demo: $1 was not written"
    failed=1
  else
    case $1 in
      *.obj) "$omfdump" "$work/$1" || { echo "*** demo: $1 is no sound object module"; failed=1; } ;;
      *) cat "$work/$1" ;;
    esac
  fi
  echo
}

run 0 -V -cmsg -cpu KQ51339 demo.asm
show demo.obj "the object module it writes"
run 0 -cpu KQ51339 -l -lcros ON demo.asm
show demo.lst "the assembly listing it writes"
run 0 -P -cpu KQ51339 demo.asm
show demo.as "the preprocessed source"
# A chip the CPU-information file does not know: the run stops with 3.
run 3 -cpu KQ99999 demo.asm
run 0 -cpu KQ51339 table.asm
show table.obj "the object module it writes"
if [ "$failed" != 0 ]; then
  echo "*** demo: an example did not assemble as expected"
  exit 1
fi
