#!/bin/bash
# Writes the up-to-date tree the no-change check is timed on: SOURCES C
# sources (in folders of 500) each including two of 50 headers, the
# project, workspace and data files made by prjrun with the include
# dependencies recorded by its dependency update, the objects and the
# module newer than every input, and a Makefile and a build.ninja that
# state the same objects, headers and link.
#
#   bench/prj_uptodate/gen.sh BIN_DIR FOLDER [SOURCES]
set -eu
BIN=$1 DIR=$2 N=${3:-1000}
mkdir -p "$DIR" && cd "$DIR"
export LUMTRA=$(dirname "$BIN") XDG_CONFIG_HOME=$DIR/config PATH=$BIN:/usr/bin:/bin TMP=/tmp
for h in $(seq 0 49); do echo "#define H$h $h" > "h$h.h"; done
for i in $(seq 0 $((N - 1))); do
  d=src$((i / 500))
  mkdir -p "$d"
  printf '#include "../h%d.h"\n#include "../h%d.h"\nint f%d(void) { return H%d + H%d; }\n' \
    $((i % 50)) $(((i * 7 + 3) % 50)) "$i" $((i % 50)) $(((i * 7 + 3) % 50)) > "$d/s$i.c"
done
"$BIN/prjrun" new app --chip KQ51242 > /dev/null
for d in src*; do "$BIN/prjrun" scan app.prj "$d" --pattern "*.c" > /dev/null; done
"$BIN/prjrun" deps app.prj > /dev/null
# Objects after the sources, the module after the objects, all after the
# options were written.
sleep 1
mkdir -p Debug/OBJ Debug/ABS
for i in $(seq 0 $((N - 1))); do : > "Debug/OBJ/s$i.obj"; done
touch Debug/OBJ/*.obj
sleep 0.1
: > Debug/ABS/app.abs

{
  echo "Debug/ABS/app.abs: $(for i in $(seq 0 $((N - 1))); do printf 'Debug/OBJ/s%d.obj ' "$i"; done)"
  printf '\ttrue link\n'
  for i in $(seq 0 $((N - 1))); do
    d=src$((i / 500))
    printf 'Debug/OBJ/s%d.obj: %s/s%d.c h%d.h h%d.h\n\ttrue cc\n' "$i" "$d" "$i" $((i % 50)) $(((i * 7 + 3) % 50))
  done
} > Makefile
{
  printf 'rule cc\n  command = true cc\nrule link\n  command = true link\n'
  for i in $(seq 0 $((N - 1))); do
    d=src$((i / 500))
    printf 'build Debug/OBJ/s%d.obj: cc %s/s%d.c | h%d.h h%d.h\n' "$i" "$d" "$i" $((i % 50)) $(((i * 7 + 3) % 50))
  done
  echo "build Debug/ABS/app.abs: link $(for i in $(seq 0 $((N - 1))); do printf 'Debug/OBJ/s%d.obj ' "$i"; done)"
} > build.ninja
# ninja keeps its own log of what it built: one run of its (empty)
# commands makes it, so that the timed runs start from an up-to-date log.
ninja > /dev/null 2>&1
[ "$(ninja -n | grep -c 'true ')" = 0 ] || { echo "gen: ninja finds work in the tree" >&2; exit 1; }
make -q || { echo "gen: make finds work in the tree" >&2; exit 1; }
