#!/usr/bin/env bash
# prjrun on a hand-written workspace of the assembler example: what show
# prints, what save writes back, the answers, and refused files.
#
#   cases.sh PRJRUN DATA_DIR SOURCE_DIR
set -u
prjrun=$1 data=$2 src=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/prjrun.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/cfg" LUMTRA="$src"
fail=0
check() {  # check WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || { echo "$1: expected $2, got $3"; fail=1; }
}
expect() {  # expect FILE LINE: the file holds the line
  grep -qxF -- "$2" "$1" || { echo "missing in $1: $2"; cat "$1"; fail=1; }
}
fresh() {
  rm -rf "$work/p" && mkdir -p "$work/p"
  cp "$data"/demo.* "$work/p/"
  cp "$src"/examples/main.asm "$src"/examples/vectors.asm "$src"/examples/sum.asm "$work/p/"
  mkdir -p "$work/p/Debug/OBJ" "$work/p/Debug/LST"
}
sums() { (cd "$work/p" && find . -type f ! -path './Debug/OPT/*' -print0 | sort -z | xargs -0 md5sum); }

# show: the model as read, from another folder than the workspace's.
fresh
(cd / && "$prjrun" show "$work/p/demo.wsp") > "$work/show1" 2> "$work/err1"
check "show exit" 0 $?
expect "$work/show1" "project demo.prj kind 1 format 2"
expect "$work/show1" "  folder Sources"
expect "$work/show1" "    member a vectors.asm"
expect "$work/show1" "    builds a sum.asm flag 0"
expect "$work/show1" "      + -lsnx ON"
expect "$work/show1" "  command CcBefore Note exe /bin/echo option  dir  disable 0 ask 0 add  output 0"
expect "$work/show1" "    data two"
expect "$work/show1" "  active demo.prj"
expect "$work/show1" "  editor main.asm:12"
expect "$work/show1" "  editor sum.asm:3"

# save writes every project and the workspace; the foreign section stays
# in front, the other series' block of the data file stays before ours.
"$prjrun" save --all "$work/p/demo.wsp" 2> "$work/err2"
check "save exit" 0 $?
check "workspace head" "[Notes]" "$(head -1 "$work/p/demo.wsp" | tr -d '\r')"
check "data file head" '$CPUSERIES-515' "$(head -1 "$work/p/demo.dat" | tr -d '\r')"
# A terminal has no editors: the workspace's editor states go back in
# their order.
check "editor states" "[EditState] STATE-1=main.asm:12 STATE-2=sum.asm:3 Count=2  " \
  "$(tr -d '\r' < "$work/p/demo.wsp" | sed -n '/^\[EditState\]/,/^$/p' | tr '\n' ' ')"
first=$(sums)
"$prjrun" show "$work/p/demo.prj" > "$work/show2" 2> "$work/err3"
check "show of the project exit" 0 $?
expect "$work/err3" "$(head -1 "$work/err3")"
diff <(grep -v '^workspace' "$work/show1") <(grep -v '^workspace' "$work/show2") > /dev/null ||
  { echo "show differs after a save"; diff "$work/show1" "$work/show2"; fail=1; }
"$prjrun" save --all "$work/p/demo.wsp" 2> /dev/null
check "second save" "$first" "$(sums)"

# Refused: another series, a missing project (dropped with cancel), a
# missing file, garbage. Nothing on disk changes.
refuse() {  # refuse NAME EXIT CODE: run show on demo.wsp
  local before after
  before=$(sums)
  "$prjrun" show "$work/p/demo.wsp" > /dev/null 2> "$work/err"
  check "$1 exit" "$2" $?
  grep -q "$3" "$work/err" || { echo "$1: no $3"; cat "$work/err"; fail=1; }
  after=$(sums)
  check "$1 files" "$before" "$after"
}
fresh
sed -i 's/^CpuSerise=513/CpuSerise=515/' "$work/p/demo.prj"
refuse "project of another series" 0 E4201W
fresh
sed -i 's/^CpuSerise=513/CpuSerise=515/' "$work/p/demo.wsp"
refuse "workspace of another series" 2 E4235W
fresh
sed -i 's/^FILE-0=demo.prj/FILE-0=gone.prj/' "$work/p/demo.wsp"
refuse "missing project" 0 E4236W
fresh
head -c 300 /dev/urandom > "$work/p/demo.prj"
refuse "garbage project" 0 E4200W
"$prjrun" show "$work/p/none.wsp" > /dev/null 2>&1
check "missing file exit" 2 $?
"$prjrun" frobnicate > /dev/null 2>&1
check "bad command exit" 1 $?
exit $fail
