#!/bin/sh
# Runs the built assembler on the bundled examples in a scratch folder of the
# build tree and shows what it prints, the objects, the listing and the
# preprocessed source it writes; then links the two objects into an
# absolute module and makes S-records of it. It fails (exit 1) when a run ends with
# another exit code than its example expects or an output is missing or
# unreadable, so a broken example cannot pass for a demonstration; `make
# check` runs it as a test.
BUILD=${BUILD:-build}
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$BUILD/bin" && pwd) || exit 1
omfdump=$(cd "$BUILD/tests" && pwd)/omfdump || exit 1
work=${DEMO_WORK:-$BUILD/demo}
# A fresh folder: an output left by an earlier demo must not stand in for
# one this run failed to write.
rm -rf "$work"
mkdir -p "$work" && cp "$here/demo.asm" "$here/table.asm" "$work/" || exit 1
failed=0

# tool CODE PROGRAM ARG...: one run of a program of the tool root, which
# must end with CODE; one that must succeed may not print a warning or an
# error either (the standby check's closing count is information). run CODE ARG...: one of the assembler.
tool() {
  want=$1
  prog=$2
  shift 2
  echo "\$ $prog $*"
  (cd "$work" && LUMTRA="$bin/.." TMP=. "$bin/$prog" "$@") > "$work/.out"
  code=$?
  cat "$work/.out"
  echo "(exit code $code)"
  if [ "$code" != "$want" ]; then
    echo "*** demo: expected exit code $want"
    failed=1
  elif [ "$want" = 0 ] && grep -q '^\*\*\* [WEF]' "$work/.out"; then
    echo "*** demo: expected no diagnostic"
    failed=1
  fi
  echo
}
run() {
  code=$1
  shift
  tool "$code" qasm513s "$@"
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
      *.obj | *.abs) "$omfdump" "$work/$1" || { echo "*** demo: $1 is no sound object module"; failed=1; } ;;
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
# The two linked: code and constants in bank FF, the tables in bank FE,
# the routine the tables point at defined on the command line. The chip
# asks for the standby-cancel check, which the link ends with.
tool 0 qlnk513s -cpu KQ51339 -Xm -df handler=0xFF0000 -sc CODE+CONST=0xFF0000,TABLES=0xFE0000 -o demo.abs demo.obj table.obj
show demo.abs "the absolute module it writes"
tool 0 omf2srec demo.abs
show demo.mhx "the S-records of the module"
if [ "$failed" != 0 ]; then
  echo "*** demo: an example did not assemble or link as expected"
  exit 1
fi
