#!/usr/bin/env bash
# The files a simulator session reads and writes, end to end through
# simrun: a module cut short is never loaded, a checkpoint never lands on a
# special file or on the module the session loaded, and an answer that
# cannot be written to standard output ends with exit 3.
#   file_rules.sh SIMRUN BIN EXAMPLES
set -u
simrun=$1 bin=$2 examples=$3 harness=$4
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/simrun_file_rules.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export LUMTRA=$(cd "$bin/.." && pwd)/
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}

# The example program with its debug part: the part a loader that stops
# at the debug records never reads.
cp "$examples"/main.asm "$examples"/vectors.asm "$examples"/sum.asm .
for f in main vectors sum; do
  "$bin/qasm513s" -g -cpu KQ51242 "$f.asm" > /dev/null || { echo "cannot assemble $f.asm"; exit 1; }
done
"$bin/qlnk513s" -g -cpu KQ51242 -sc CODE+LIBCODE+@INIT=_ROM_1_,INIT+VARS+STACK=_RAM_1_ -o example \
  main.obj vectors.obj sum.obj > /dev/null || { echo "cannot link the example"; exit 1; }
size=$(stat -c %s example.abs)

session='session open; map 0 FFFF 7; map FF0000 FFFFFF 7'
for target in Wv513f3 Wd513s1; do
  out=$("$simrun" "$target" -c "$session; load example.abs" 2>&1)
  grep -q '^load example.abs = 0 ' <<< "$out" || bad "$target: the whole module is not loaded: $out"
  # Cut anywhere, in the debug part or its end record as well: refused.
  for cut in 1 2 3 4 7 16 40 100; do
    head -c $((size - cut)) example.abs > cut.abs
    out=$("$simrun" "$target" -c "$session; load cut.abs; read FF8000 2" 2>&1)
    grep -q '^? load cut.abs: ' <<< "$out" || bad "$target: a module cut by $cut bytes is loaded: $(grep load <<< "$out")"
    grep -q '^read FF8000 = 0 count=2 \[00 00\]' <<< "$out" || bad "$target: a refused module changed memory: $out"
  done
done

# Checkpoints: never over a special file, a directory or the loaded
# module; a refused save answers -1 and leaves the file as it was.
mkfifo pipe
ln -s pipe to_pipe
mkdir folder
cp example.abs loaded.abs
ln -s loaded.abs to_loaded
for path in pipe to_pipe folder loaded.abs ./loaded.abs to_loaded; do
  out=$("$simrun" Wv513f3 -c "$session; load loaded.abs; cpsave $path" 2>&1)
  grep -q '^cpsave = -1 ' <<< "$out" || bad "cpsave $path: $(grep cpsave <<< "$out")"
done
[ -p pipe ] || bad "cpsave replaced a FIFO"
[ -L to_pipe ] && [ -p pipe ] || bad "cpsave replaced a FIFO through a link"
[ -d folder ] || bad "cpsave replaced a directory"
cmp -s example.abs loaded.abs || bad "cpsave wrote over the loaded module"
[ -L to_loaded ] || bad "cpsave replaced a link to the loaded module"
# As root a device node can be made in place: it stays one.
if mknod null.dev c 1 3 2> /dev/null; then
  out=$("$simrun" Wv513f3 -c "$session; cpsave null.dev" 2>&1)
  grep -q '^cpsave = -1 ' <<< "$out" || bad "cpsave onto a device: $(grep cpsave <<< "$out")"
  [ -c null.dev ] || bad "cpsave replaced a device node with a $(stat -c %F null.dev)"
fi
# A plain file is still written, whole, and nothing is left beside it.
out=$("$simrun" Wv513f3 -c "$session; cpsave cp.bin" 2>&1)
grep -q '^cpsave = 0 ' <<< "$out" || bad "cpsave cp.bin: $(grep cpsave <<< "$out")"
[ "$(stat -c %s cp.bin 2> /dev/null)" = $((96 + 2 * 65536)) ] || bad "cp.bin is not whole"
left=$(ls -A | grep -v -x -e pipe -e to_pipe -e folder -e loaded.abs -e to_loaded -e null.dev -e cp.bin \
  -e example.abs -e cut.abs -e '.*\.asm' -e '.*\.obj' -e example.mp1)
[ -z "$left" ] || bad "work files left: $left"

# Standard output that cannot be written: exit 3, whatever the answers.
"$simrun" Wv513f3 -c "$session" >&- 2> /dev/null
status=$?
[ "$status" = 3 ] || bad "simrun with standard output closed: exit $status"
"$simrun" Wv513f3 -c "$session" > /dev/full 2> /dev/null
status=$?
[ "$status" = 3 ] || bad "simrun onto a full device: exit $status"
"$harness" head 0 -- "$simrun" Wv513f3 -c "$session" > /dev/null 2>&1
status=$?
[ "$status" = 3 ] || bad "simrun into a pipe without a reader: exit $status"
exit "$fail"
