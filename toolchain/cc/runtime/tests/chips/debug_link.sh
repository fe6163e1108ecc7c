#!/usr/bin/env bash
# A C program built by hand with debug information and linked with -g and
# -cwno on every chip of the CPU-information file, with the start-up
# object and the library of the chip's series: the link gives no warning
# (no W0123L for a member without debug information, no W0307L for a
# module of another family). And the check sees families: the small chips'
# library linked for the full core's chip draws W0307L.
#
#   debug_link.sh BUILD_BIN_DIR LIB_DIR PROGRAM.c
set -u
bin=$(cd "$1" && pwd) lib=$(cd "$2" && pwd) program=$(cd "$(dirname "$3")" && pwd)/$(basename "$3")
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/debug_link.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
# A layout of ccrun's kind: the program's heap does not fit the small
# chips' RAM.
layout=(-Xset_rora -sc DIRDATA+DIRINIT=0x0500 -sc DATA+INIT+CINIT+STACK=0x0600
  -sc CONST+DCONST+DIRCONST+DTRANS+DCLEAR=0xA000 -sc "DATA_*+INIT_*+CINIT_*=0x010000"
  -sc "CODE_*+CONST_*+DCONST_*=0xFE0000" -sc CODE=0xFF0000)
# link CHIP SERIES: the program for CHIP (built), linked with SERIES's
# files, what the linker said in link.out.
link() {
  "$bin/qlnk513s" -cwno -g -cpu "$1" "${layout[@]}" -nd -l "$lib/lib$2s.lib" -o p "$lib/crt0_$2.obj" p.obj \
    > link.out 2>&1
}
n=0
while IFS=, read -r chip type _; do
  case $type in RQN16L | RQN16 | RQN16H) series=513 ;; RQN16F) series=482 ;; RQN16LX) series=486 ;; *) series=487 ;; esac
  "$bin/ccpp" -chip "$chip" "$program" p.i &&
    "$bin/ccores" $("$bin/ccrun" --print-ccores-args "$chip" S) p.i p.asm > compile.out 2>&1 &&
    "$bin/qasm513s" -cwno -g -cpu "$chip" p.asm -o p.obj >> compile.out 2>&1 ||
    { echo "FAIL $chip: the program does not build: $(head -3 compile.out)"; fail=1; continue; }
  # The standby check's closing information line aside.
  if ! link "$chip" "$series" || grep -qE '^\*\*\* [WEF][0-9]{4}' link.out; then
    echo "FAIL $chip: the -g link with series $series said: $(head -5 link.out)"
    fail=1
  fi
  if [ "$chip" = KQ51548 ]; then
    link KQ51548 513
    grep -q 'W0307L' link.out || { echo "FAIL: series 513's library on KQ51548 without W0307L: $(head -3 link.out)"; fail=1; }
  fi
  n=$((n + 1))
done < <(tail -n +2 "$lib/513.csv")
[ "$n" -ge 8 ] || { echo "FAIL: only $n chips"; fail=1; }
exit "$fail"
