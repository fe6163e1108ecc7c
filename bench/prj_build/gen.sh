#!/bin/bash
# Writes the project a full build is timed on: SOURCES C sources (in
# folders of 100) each including two of 20 headers and holding a few
# functions, the project, workspace and data files made by prjrun, and a
# Makefile that runs the very command lines prjrun runs (recorded from one
# build of it by stand-ins ahead of the tools on PATH), each object after
# its source and headers, the link after every object.
#
#   bench/prj_build/gen.sh BIN_DIR FOLDER [SOURCES]
set -eu
BIN=$1 DIR=$2 N=${3:-200}
mkdir -p "$DIR" && cd "$DIR"
export LUMTRA=$(dirname "$BIN") XDG_CONFIG_HOME=$DIR/config TMP=/tmp
for h in $(seq 0 19); do printf '#define H%d %d\nint g%d(int);\n' "$h" "$h" "$h" > "h$h.h"; done
for i in $(seq 0 $((N - 1))); do
  d=src$((i / 100))
  mkdir -p "$d"
  a=$((i % 20)) b=$(((i * 7 + 3) % 20))
  {
    printf '#include "../h%d.h"\n#include "../h%d.h"\n' "$a" "$b"
    printf 'static int t%d[16];\n' "$i"
    printf 'int f%d(int n) {\n  int s = H%d, k;\n  for (k = 0; k < n && k < 16; ++k) { t%d[k] = k * H%d; s += t%d[k]; }\n  return s;\n}\n' \
      "$i" "$a" "$i" "$b" "$i"
    printf 'int h%d(int x) { return x > 3 ? f%d(x - 1) + g%d(x) : x; }\n' "$i" "$i" "$a"
  } > "$d/s$i.c"
done
# The functions the sources call, so that the link is whole.
for h in $(seq 0 19); do printf 'int g%d(int x) { return x + %d; }\n' "$h" "$h"; done > glue.c
printf 'int main(void) { return 0; }\n' > main.c
"$BIN/prjrun" new app --chip KQ51242 > /dev/null
"$BIN/prjrun" add app.prj "$LUMTRA/lib/513/crt0_513.obj" main.c glue.c > /dev/null
for d in src*; do "$BIN/prjrun" scan app.prj "$d" --pattern "*.c" > /dev/null; done
"$BIN/prjrun" options app.prj linker --other "-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start" > /dev/null

# One build with recorders: each tool's command line, as a shell word list.
mkdir -p rec
for t in qcc513s qlnk513s; do
  printf '#!/bin/bash\n{ printf "%%q " %s/%s "$@"; echo; } >> %s/rec/%s.cmds\nexec %s/%s "$@"\n' \
    "$BIN" "$t" "$DIR" "$t" "$BIN" "$t" > "rec/$t"
  chmod +x "rec/$t"
done
PATH=$DIR/rec:$BIN:/usr/bin:/bin "$BIN/prjrun" build -j 1 app.prj > first.log 2>&1 ||
  { echo "gen: the recorded build failed" >&2; cat first.log >&2; exit 1; }
[ "$(wc -l < rec/qcc513s.cmds)" = $((N + 2)) ] || { echo "gen: the build ran $(wc -l < rec/qcc513s.cmds) compiles" >&2; exit 1; }

# The Makefile: one rule an object, found by the source its command names.
objs=() rules=()
while read -r line; do
  src=$(eval "words=($line)"; for w in "${words[@]}"; do case $w in *.c) echo "$w";; esac; done)
  obj=Debug/OBJ/$(basename "$src" .c).obj
  objs+=("$obj")
  rules+=("$(printf '%s: %s\n\t%s' "$obj" "$src" "$line")")
done < rec/qcc513s.cmds
{
  echo "Debug/ABS/app.abs: ${objs[*]}"
  printf '\t%s\n' "$(cat rec/qlnk513s.cmds)"
  printf '%s\n' "${rules[@]}"
} > Makefile
rm -rf rec
