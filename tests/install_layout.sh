#!/usr/bin/env bash
# Installs the build tree under a fresh prefix and runs the installed
# tools there, with nothing but the prefix's bin/ on PATH, so that a
# program or data file missing from the install rules shows: the
# assembler, the compiler with its installed message file, and ccrun on a
# program of two C sources and an assembly source; no installed file
# names the build or source tree. Then every program and module the
# README lists is there, and, with the build and source
# trees out of reach, tests/installed_suite.sh runs the installed suite
# as a new user would.
#
#   install_layout.sh BUILD_DIR [SOURCE_DIR GUI SHOT_DIR]
set -eu
build=$(cd "$1" && pwd)
src=$(cd "${2:-$(dirname "$0")/..}" && pwd)
gui=${3:-0}
shots=${4:-}
# Where TMPDIR says when that is usable and outside both trees, else /tmp.
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
scratch=$(cd "$scratch" && pwd)
case $scratch/ in "$build"/* | "$src"/*) scratch=/tmp ;; esac
prefix=$(mktemp -d "$scratch/m513_install.XXXXXX")
kit=$(mktemp -d "$scratch/m513_installed.XXXXXX")
trap 'rm -rf "$prefix" "$kit"' EXIT
cmake --install "$build" --prefix "$prefix" > /dev/null
# A tree that takes some programs from another by symbolic links (CI's
# tree without Qt links in what builds the same in the ordinary tree)
# installs the links: the files they name are what would be installed.
while IFS= read -r -d '' l; do
  target=$(readlink -f "$l") || continue
  case $target in "$prefix"/*) continue ;; esac
  if [ -f "$target" ]; then cp --remove-destination -p "$target" "$l"; fi
done < <(find "$prefix" -type l -print0)
# No installed file names the trees it was built from: no byte string of
# the build folder's or the source folder's absolute path, as given and
# with links resolved, followed by a "/", in any of them. A folder of one
# component ("/build") must also not follow a name character, so that a
# relative path the guide shows ("../build/bin") is not taken for it.
pattern=
for tree in "$build" "$src" "$(cd "$build" && pwd -P)" "$(cd "$src" && pwd -P)"; do
  quoted="\\Q${tree//\\E/\\E\\\\E\\Q}\\E/"
  case ${tree#/} in */*) ;; *) quoted="(?<![\\w.~-])$quoted" ;; esac
  pattern=${pattern:+$pattern|}$quoted
done
named=$(LC_ALL=C grep -rlaP -- "$pattern" "$prefix") && {
  echo "installed files that name the build or source tree:"
  echo "$named" | sed "s|^$prefix/|  |"
  exit 1
}
# The guide's table of the install names every file installed, and only those.
bash "$src/docs/tests/install_table_test.sh" "$src/docs/guide.md" "$prefix" "$gui" "$build"
# The build tree is a tool root laid out as the install is: what is
# installed in bin/ and lib/ lies at the same place in the build tree, so
# that a path a user writes from the tool root holds in both.
misplaced=$(cd "$prefix" && find bin lib \( -type f -o -type l \) | while IFS= read -r f; do
  [ -e "$build/$f" ] || echo "  $f"
done)
[ -z "$misplaced" ] || { echo "installed where the build tree has no such file:"; echo "$misplaced"; exit 1; }
for f in bin/qasm513s bin/Wv513f3.so bin/Wv513f1.so bin/Wd513s1.so bin/simrun bin/ccrun bin/ccpp \
         lib/513/513.csv lib/513/qasm513.opt \
         lib/513/asm513_a.msg lib/513/asm513_s.msg lib/513/asm513_e.msg \
         lib/513/lkt513_a.msg lib/513/lkt513_e.msg lib/lkt_a.msg lib/lkt_e.msg \
         bin/ccores lib/513/qcc513_a.msg lib/513/qcc513_s.msg lib/513/qcc513_e.msg \
         lib/513/ccrun/harness.asm lib/513/include/stdio.h \
         bin/chkcpp bin/ppcores lib/513/cpp513_a.chk lib/513/cpp513_s.chk lib/513/cpp513_e.chk \
         lib/513/qcc513p_a.msg lib/513/qcc513p_s.msg lib/513/qcc513p_e.msg \
         lib/742/cpp742_a.chk lib/742/qcc742_s.chk lib/742/qcc742p_e.msg lib/318/qcc318_a.msg lib/318/cpp318_s.chk \
         bin/qcc513s bin/UxoTee bin/chkpick lib/513/qcc513_a.usg lib/513/qcc513_s.usg lib/513/qcc513_e.usg \
         lib/513/qcc513_@.usg lib/513/BootROM/KQ58300_S.mhx \
         lib/513/CKWFile.txt lib/513/AsmKWFile.txt lib/513/ExtKWFile.txt lib/513/CppKWFile.txt \
         lib/513/CKWFileEx.txt lib/513/AsmKWFileEx.txt lib/513/ExtKWFileEx.txt lib/513/CppKWFileEx.txt; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
# The start-up object and the four models' libraries of every series.
for series in 513 482 486 487; do
  for f in crt0_$series.obj lib${series}s.lib lib${series}m.lib lib${series}c.lib lib${series}l.lib; do
    [ -f "$prefix/lib/513/$f" ] || { echo "not installed: lib/513/$f"; exit 1; }
  done
done
# Build tools and test helpers stay in the build tree.
for f in bin/wvdi_gen bin/libWv513f3.so bin/msgc bin/cc_catalogue_text bin/cc_co_broken_ir bin/wv513f3_case_source \
         bin/option_names bin/omfdump; do
  [ ! -e "$prefix/$f" ] || { echo "installed but only for the build: $f"; exit 1; }
done
cd "$prefix"
run() { env -i PATH="$prefix/bin" HOME="$prefix" "$@"; }
printf ' .SECTION CODE1, CODE\n NOP\n' > a.asm
out=$(run qasm513s -cmsg -cpu KQ51339 a.asm)
[ "$out" = "COMPLETED Assembler, FOUND NO ERROR : a.asm" ] || { echo "installed run printed: $out"; exit 1; }
# The compiler reads its installed message file as the driver names it.
out=$(run ccores -zfe=Mb"$prefix/lib/513/qcc513_a.msg" /dev/null empty.s)
[ -z "$out" ] || { echo "installed compiler printed: $out"; exit 1; }
# The installed driver finds its programs and data beside it.
printf 'int main(void) { return 0; }\n' > m.c
out=$(run qcc513s -cmsg -cpu KQ51254 m.c)
[ "$out" = "$(printf '\nCOMPLETED C Compile, FOUND NO ERROR : m.c')" ] && [ -s m.obj ] || { echo "installed driver printed: $out"; exit 1; }
# A C program of two sources and an assembly routine, on a chip of each
# simulator.
cat > main.c << 'C'
#include <stdio.h>
int twice(int);
int add(int, int);
int main(void) {
  printf("%d\n", add(twice(20), 2));
  return 3;
}
C
printf 'int add(int a, int b) { return a + b; }\n' > add.c
printf '        .PROGRAM twice\n        .SECTION CODE, CODE, ALIGN=1\n        .GLOBAL _twice\n_twice:\n' > twice.asm
printf '        LINK #0\n        MOVW A, @RW3+4\n        ADDW A, @RW3+4\n        UNLINK\n        RET\n        .END\n' \
  >> twice.asm
for chip in KQ51254 KQ51548 KQ5F782; do
  status=0
  out=$(run ccrun -chip "$chip" main.c add.c twice.asm 2>&1) || status=$?
  [ "$status" = 3 ] && [ "$out" = 42 ] || { echo "installed ccrun on $chip: status $status, printed: $out"; exit 1; }
done
# The installed analyser driver finds the programs of each family in the
# family's folder and writes a database the analyser reads.
for series in 742 513 318; do
  for t in anapp anacom analg anack; do
    [ -x "lib/$series/$t" ] || { echo "not installed: lib/$series/$t"; exit 1; }
  done
done
printf 'int leaf(void) { return 1; }\nint top(void) { return leaf(); }\n' > q.c
out=$(run anadrv -arc=513 -c "-dir=$prefix" q.c 2>&1) || { echo "installed anadrv failed: $out"; exit 1; }
[ "$(head -c 8 q.q | tail -c 4)" = "#C  " ] || { echo "installed anadrv wrote no database: $out"; exit 1; }

# Every program of the README's table, and every module it names, that the
# build made is installed; with the desktop programs built, the build made
# them all.
cd "$prefix"
readme_programs=$(awk '/^## /{ inside = ($0 == "## The programs") }
  inside && /^\| `/ { split($0, c, "|"); cell = c[2]
    while (match(cell, /`[^`]+`/)) { print substr(cell, RSTART + 1, RLENGTH - 2); cell = substr(cell, RSTART + RLENGTH) } }' "$src/README.md")
readme_modules=$(awk '/^## /{ inside = ($0 == "## The programs") } inside' "$src/README.md" | grep -o '`[A-Za-z0-9_]*\.so`' | tr -d '`' | sort -u)
[ "$(echo "$readme_programs" | wc -w)" -gt 30 ] || { echo "the README's table of programs was not found"; exit 1; }
programs=()
for f in $readme_programs $readme_modules; do
  if [ -e "$build/bin/$f" ]; then
    [ -f "$prefix/bin/$f" ] || { echo "not installed: bin/$f, which the README lists"; exit 1; }
    case $f in *.so) ;; *) programs+=("$f") ;; esac
  elif [ "$gui" = 1 ]; then
    echo "not built: $f, which the README lists"
    exit 1
  fi
done

# The rest with the build and source trees out of reach: a mount
# namespace of its own hides them under empty folders. What the run needs
# of the source tree goes with it.
mkdir -p "$kit/tests" "$kit/cmake" "$kit/examples/tests" "$kit/shots"
cp "$src/tests/installed_suite.sh" "$src/tests/xvfb_session.sh" "$src/tests/jobs.sh" "$kit/tests/"
cp "$src/cmake/lsan_gui.supp" "$kit/cmake/"
cp "$src"/examples/Makefile "$src"/examples/*.* "$kit/examples/"
cp -r "$src/examples/c" "$kit/examples/"
cp "$src/examples/tests/ide_smoke.sh" "$kit/examples/tests/"
hide='mount -t tmpfs -o size=1m,mode=755 out_of_reach "$1" && mount -t tmpfs -o size=1m,mode=755 out_of_reach "$2" && cd / && shift 2 && exec "$@"'
suite=(bash "$kit/tests/installed_suite.sh" "$prefix" "$kit" "$gui" "$kit/shots" "${programs[@]}")
status=0
if [ "$(id -u)" = 0 ] && unshare --mount --propagation private true 2> /dev/null; then
  unshare --mount --propagation private sh -c "$hide" hide "$build" "$src" "${suite[@]}" || status=$?
elif unshare --mount --map-root-user true 2> /dev/null; then
  unshare --mount --map-root-user sh -c "$hide" hide "$build" "$src" "${suite[@]}" || status=$?
else
  echo "note: no mount namespace here: the installed suite runs with the build tree in place"
  (cd / && "${suite[@]}") || status=$?
fi
if [ -n "$shots" ] && compgen -G "$kit/shots/*.png" > /dev/null; then
  mkdir -p "$shots/installed" && cp "$kit"/shots/*.png "$shots/installed/"
fi
exit "$status"
