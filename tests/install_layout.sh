#!/usr/bin/env bash
# Installs the build tree under a fresh prefix and runs the installed
# assembler there, so a data file missing from the install rules shows.
set -eu
build=$1
# Where TMPDIR says when that is usable, else /tmp.
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
prefix=$(mktemp -d "$scratch/m513_install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
for f in bin/qasm513s bin/Wv513f3.so lib/513/513.csv lib/513/qasm513.opt \
         lib/513/asm513_a.msg lib/513/asm513_s.msg lib/513/asm513_e.msg \
         lib/513/lkt513_a.msg lib/513/lkt513_e.msg lib/lkt_a.msg lib/lkt_e.msg \
         bin/ccores lib/513/qcc513_a.msg lib/513/qcc513_s.msg lib/513/qcc513_e.msg \
         lib/513/crt0.obj lib/513/lib513s.lib lib/513/lib513m.lib lib/513/lib513c.lib lib/513/lib513l.lib \
         lib/513/include/stdio.h bin/chkcpp bin/ppcores lib/513/cpp513_a.chk lib/513/cpp513_s.chk lib/513/cpp513_e.chk \
         lib/513/qcc513p_a.msg lib/513/qcc513p_s.msg lib/513/qcc513p_e.msg \
         bin/qcc513s bin/UxoTee bin/chkpick lib/513/qcc513_a.usg lib/513/qcc513_s.usg lib/513/qcc513_e.usg \
         lib/513/qcc513_@.usg; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
for f in bin/simrun bin/wvdi_gen bin/libWv513f3.so bin/ccrun bin/ccpp; do
  [ ! -e "$prefix/$f" ] || { echo "installed but only for the build: $f"; exit 1; }
done
cd "$prefix"
printf ' .SECTION CODE1, CODE\n NOP\n' > a.asm
out=$(env -i PATH="$PATH" HOME="$prefix" "$prefix/bin/qasm513s" -cmsg -cpu KQ51339 a.asm)
[ "$out" = "COMPLETED Assembler, FOUND NO ERROR : a.asm" ] || { echo "installed run printed: $out"; exit 1; }
# The compiler reads its installed message file as the driver names it.
out=$(env -i PATH="$PATH" HOME="$prefix" "$prefix/bin/ccores" -zfe=Mb"$prefix/lib/513/qcc513_a.msg" /dev/null empty.s)
[ -z "$out" ] || { echo "installed compiler printed: $out"; exit 1; }
# The installed driver finds its programs and data beside it.
printf 'int main(void) { return 0; }\n' > m.c
out=$(env -i PATH="$PATH" HOME="$prefix" "$prefix/bin/qcc513s" -cmsg -cpu KQ51254 m.c)
[ "$out" = "$(printf '\nCOMPLETED C Compile, FOUND NO ERROR : m.c')" ] && [ -s m.obj ] || { echo "installed driver printed: $out"; exit 1; }
