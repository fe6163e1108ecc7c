#!/bin/bash
# The linker under address-space limits from the lowest at which it starts
# up to the first at which a large link with every list succeeds: each run
# either ends well with all its outputs, or gives the one line of 936 and
# exit 3 with the old output and map list as they were, no new list and no
# work file left in TMP or beside the output.
#   memory_limit.sh BIN_DIR LINK_BENCH_GEN SANITIZED
# Skipped (77) in the sanitizer build, whose shadow memory no limit allows.
set -u
bin=$1 gen=$2
here=$(cd "$(dirname "$0")" && pwd)
[ "$3" = ON ] && exit 77
work=$(mktemp -d "${TMPDIR:-/tmp}/qlnk_memory.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail() { echo "memory_limit: $*"; exit 1; }

"$gen" . 30 300 > /dev/null || fail "the generator failed"
while read -r src; do
  "$bin/qasm513s" -cpu KQ51242 "$src" > /dev/null || fail "qasm513s failed on $src"
done < asm.list
mapfile -t objects < obj.list
mkdir tmp
lists=(out.mpx out.mps out.mpm)

lowest=$(for kb in $(seq 2048 512 65536); do
  (ulimit -v "$kb"; "$bin/qlnk513s" > /dev/null 2>&1) 2> /dev/null && { echo "$kb"; break; }
done)
[ -n "$lowest" ] || fail "the linker does not start under any limit"

# Below that, in fine steps: the loader may refuse to start the program
# (127, before any of its code runs), or the linker gives 936 and exit 3;
# never an abort (at about 7 MiB the C++ run time once had no room left to
# throw the first bad_alloc, and the linker ended in std::terminate).
# started_up KB: whether the loader hands the linker control under the
# limit (its own trace says so as it does).
started_up() {
  (ulimit -v "$1"; LD_DEBUG=files TMP=tmp "$bin/qlnk513s" -cpu KQ51242 -o out.abs "${objects[@]}" 2>&1 > /dev/null |
    grep -q 'transferring control') 2> /dev/null
}
started=0
for kb in $(seq 2048 16 $((lowest - 1))); do
  rm -f out.* tmp/* __*
  (ulimit -v "$kb"; TMP=tmp "$bin/qlnk513s" -cpu KQ51242 -o out.abs "${objects[@]}" > log 2>&1) 2> /dev/null
  code=$?
  [ "$code" = 127 ] && continue
  # The loader itself may also die for want of room (a segmentation fault
  # before it maps a library): the linker's code never ran if the loader
  # never handed it control.
  if [ "$code" != 3 ] && ! started_up "$kb"; then continue; fi
  [ "$code" = 3 ] || fail "at $kb KiB, below the start-up limit, exit $code: $(head -3 log)"
  [ "$(cat log)" = "*** F0936L: Insufficient memory" ] || fail "at $kb KiB exit 3 without 936 alone: $(head -3 log)"
  left=$(ls -A tmp; ls -d __* out.* 2>/dev/null)
  [ -z "$left" ] || fail "at $kb KiB work files are left: $left"
  started=$((started + 1))
done

no_memory=0 succeeded=0
for kb in $(seq "$lowest" 512 131072); do
  rm -f out.* tmp/* __*
  echo "old module" > out.abs
  echo "old map" > out.mp1
  (ulimit -v "$kb"; TMP=tmp "$bin/qlnk513s" -cpu KQ51242 -o out.abs -xl -sl -ml "${objects[@]}" > log 2>&1)
  code=$?
  left=$(ls -A tmp; ls -d __* out.*.* 2>/dev/null)
  [ -z "$left" ] || fail "at $kb KiB (exit $code) work files are left: $left"
  if [ "$code" = 0 ]; then
    for f in out.abs out.mp1 "${lists[@]}"; do [ -s "$f" ] || fail "at $kb KiB the run ended well without $f"; done
    grep -q "old" out.abs && fail "at $kb KiB the run ended well with the old output"
    succeeded=1
    break
  fi
  [ "$code" = 3 ] || fail "at $kb KiB exit $code: $(head -3 log)"
  [ "$(grep -c '^\*\*\* F0936L: Insufficient memory$' log)" = 1 ] || fail "at $kb KiB exit 3 without 936: $(head -3 log)"
  [ "$(cat out.abs)" = "old module" ] || fail "at $kb KiB the old output was replaced"
  [ "$(cat out.mp1)" = "old map" ] || fail "at $kb KiB the old map list was replaced"
  for f in "${lists[@]}"; do [ -e "$f" ] && fail "at $kb KiB a new $f beside the old output"; done
  no_memory=$((no_memory + 1))
done
[ "$no_memory" -gt 0 ] || fail "no limit from $lowest KiB on gave 936"
[ "$succeeded" = 1 ] || fail "no limit let the link end well"
echo "memory_limit: $started start-up limits and $no_memory limits from $lowest KiB gave 936, $kb KiB ended well"

# One module whose records are large (twenty thousand public symbols):
# memory that runs out while a record is decoded is 936 too, never a bad
# record (138) of a valid input.
bash "$here/../../../tests/large_records.sh" many.asm
"$bin/qasm513s" -cpu KQ51242 many.asm > /dev/null || fail "qasm513s failed on many.asm"
large=0
for kb in $(seq "$lowest" 256 131072); do
  rm -f many.abs many.mp* tmp/* __*
  (ulimit -v "$kb"; TMP=tmp "$bin/qlnk513s" -cpu KQ51242 -o many.abs many.obj > log 2>&1)
  code=$?
  [ "$code" = 0 ] && break
  [ "$code" = 3 ] || fail "many symbols at $kb KiB: exit $code: $(head -3 log)"
  [ "$(cat log)" = "*** F0936L: Insufficient memory" ] || fail "many symbols at $kb KiB: exit 3 without 936 alone: $(head -3 log)"
  large=$((large + 1))
done
[ "$code" = 0 ] || fail "many symbols: no limit let the link end well"
echo "memory_limit: $large limits gave 936 on the large records, $kb KiB ended well"
exit 0
