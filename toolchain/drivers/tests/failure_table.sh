#!/usr/bin/env bash
# The drivers and the newer tools under inputs and outputs that fail: a
# missing source, a folder as the source, an output that cannot be made,
# an output on a full device, an output cut short by the file-size limit,
# a closed and a full standard output, an output that names an input.
# None may end with 0, and an input named as the output stays as it was.
# Prints a table of the runs.
#   failure_table.sh BIN TESTS
# BIN: the tool root's bin/ (the programs); TESTS: the test helpers (the
# stand-ins of the analyzer's outside programs).
set -u
bin=$1 helpers=$2
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/failure_table.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
mkdir tmp
export TMP=$work/tmp
unset LUMLANG LUMTRA tmp TMPDIR INC742 INC513
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}

printf 'int f(void) { return 1; }\n' > a.c
printf '@a.c\n4\tE\t_main\n->\tE\t_f\n2\tE\t_f\n' > a.stk
printf '  NAME  P\nX  EQU  1\n  END\n' > p.asm
mkdir dir.c dir.stk in in/dir.asm
# A full device under an output's name: a node of its own where the test
# may make one, else a link to the system's.
full_node() { mknod "$1" c 1 7 2> /dev/null || ln -s /dev/full "$1"; }
full_node full.out
cp a.c a.c.orig
cp a.stk a.stk.orig
cp p.asm p.asm.orig

printf '%-10s %-14s %s\n' program case exit
# fails PROGRAM CASE COMMAND...: the command must not end with 0.
fails() {
  local program=$1 name=$2
  shift 2
  "$@" > out.txt 2>&1
  local got=$?
  printf '%-10s %-14s %s\n' "$program" "$name" "$got"
  [ "$got" != 0 ] || bad "$program $name: exit 0: $(head -c 300 out.txt)"
}
# The same with standard output closed or full (the program's own
# output, or its messages, cannot be written).
fails_closed() {
  local program=$1
  shift
  "$@" >&- 2> /dev/null
  local got=$?
  printf '%-10s %-14s %s\n' "$program" "stdout closed" "$got"
  [ "$got" != 0 ] || bad "$program stdout closed: exit 0"
  "$@" > /dev/full 2> /dev/null
  got=$?
  printf '%-10s %-14s %s\n' "$program" "stdout full" "$got"
  [ "$got" != 0 ] || bad "$program stdout full: exit 0"
}
# The output past the file-size limit of 1 KiB.
limited() { bash -c 'ulimit -f 1; exec "$@"' limited "$@"; }
unchanged() { cmp -s "$1" "$1.orig" || bad "$2: the input $1 was changed"; }
left_over() { [ -z "$(ls -A tmp)" ] || bad "$1: left in TMP: $(ls tmp)"; rm -rf tmp/*; }

qcc=("$bin/qcc513s" -cpu KQ51254)
fails qcc513s missing "${qcc[@]}" none.c
fails qcc513s folder "${qcc[@]}" dir.c
fails qcc513s no-output "${qcc[@]}" -P -o none/a.i a.c
fails qcc513s full-device "${qcc[@]}" -P -o full.out a.c
fails qcc513s same-file "${qcc[@]}" -P -o a.c a.c
unchanged a.c "qcc513s same-file"
fails_closed qcc513s "$bin/qcc513s" -help
left_over qcc513s

chk=("$bin/chkdrv" --cc qcc513)
fails chkdrv missing "${chk[@]}" none.c
fails chkdrv folder "${chk[@]}" dir.c
fails chkdrv no-output "${chk[@]}" --o none/r.txt a.c
fails chkdrv full-device "${chk[@]}" --o full.out a.c
fails chkdrv same-file "${chk[@]}" --o a.c a.c
unchanged a.c "chkdrv same-file"
# The banner and the result (no --o) go to standard output.
fails_closed chkdrv "${chk[@]}" --V a.c
left_over chkdrv

fails chkpick no-output "$bin/chkpick" none/out.txt cat a.c
fails chkpick folder "$bin/chkpick" dir.c cat a.c
fails chkpick full-device "$bin/chkpick" full.out cat a.c
fails chkpick cut-short limited "$bin/chkpick" big.txt head -c 100000 /dev/zero
fails chkpick same-file "$bin/chkpick" a.c cat a.c
unchanged a.c "chkpick same-file"

ana=("$bin/anadrv" "-Yp,$helpers" "-Yl,$helpers" "-Yc,$helpers" -c)
fails anadrv missing "${ana[@]}" none.c
fails anadrv folder "${ana[@]}" dir.c
fails anadrv argument-dir "${ana[@]}" @dir.c
grep -qxF "anadrv: dir.c is not regular file" out.txt || bad "anadrv argument-dir: $(cat out.txt)"
fails anadrv no-output "${ana[@]}" -dir=none a.c
fails anadrv no-write "${ana[@]}" -dir=/proc a.c
# The real cause, under the driver's own name.
grep -qxF "anadrv: /proc: Permission denied" out.txt || bad "anadrv no-write: $(cat out.txt)"
# Two sources: a header line before each.
cp a.c b.c
fails_closed anadrv "${ana[@]}" a.c b.c
left_over anadrv

tav=("$bin/tavrotool" -all)
fails tavrotool missing "${tav[@]}" none.stk
fails tavrotool folder "${tav[@]}" dir.stk
fails tavrotool no-output "${tav[@]}" -o none/r.txt a.stk
fails tavrotool output-dir "${tav[@]}" -o dir.stk a.stk
fails tavrotool full-device "${tav[@]}" -o full.out a.stk
fails tavrotool same-file "${tav[@]}" -o a.stk a.stk
unchanged a.stk "tavrotool same-file"
fails_closed tavrotool "${tav[@]}" a.stk

fails qscv513s missing "$bin/qscv513s" none.asm
fails qscv513s folder "$bin/qscv513s" in/dir.asm
[ ! -e dir.asm ] || bad "qscv513s folder: an output was written"
fails qscv513s no-output "$bin/qscv513s" -o none/p.asm p.asm
fails qscv513s full-device "$bin/qscv513s" -o full.out p.asm
head -c 4000 /dev/zero | tr '\0' '\n' | sed 's/^/  DB  1/' > long.asm
fails qscv513s cut-short limited "$bin/qscv513s" -o cut.asm long.asm
[ ! -e cut.asm ] || bad "qscv513s cut-short: a cut output was kept"
fails qscv513s same-file "$bin/qscv513s" -o p.asm p.asm
unchanged p.asm "qscv513s same-file"
fails_closed qscv513s "$bin/qscv513s" -o conv.asm p.asm

ls "$work" | grep -q '\.[A-Za-z0-9]\{6\}$' && bad "work files left: $(ls "$work" | grep '\.[A-Za-z0-9]\{6\}$')"
exit "$fail"
