#!/usr/bin/env bash
# The librarian where the system says no: a library its user cannot read
# (as root, run as nobody or without the capabilities that pass over
# permissions), and
# memory limits at which the run must end with 936 or succeed, leaving no
# work file (not in the sanitizer build, whose runtime cannot start under a
# small address-space limit). BUILD is the tool root; SANITIZED is ON in
# the sanitizer build.
set -u
build=$1
sanitized=${2:-OFF}
bin=$build/bin
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/qlib_limits.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export TMP=$work
fail=0
bad() { echo "FAIL: $*"; fail=1; }

# Thirty small modules, each defining two symbols.
names=$(bash "$here/small_modules.sh" "$bin" 30) || exit 1
"$bin/qlib513s" -cpu KQ51242 -a "$names" ab > /dev/null || { echo "qlib513s -a failed"; exit 1; }
cp ab.lib kept.lib

# ---- A library that exists but cannot be read is an error, and is kept.
# Root reads any file: as root the run goes as the unused user 65534 or,
# where that user cannot reach the program, as root without the
# capabilities by which it passes over permissions.
chmod 777 "$work"
as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  "${as_user[@]}" "$bin/qlib513s" -V > /dev/null 2>&1 ||
    as_user=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner)
fi
chmod 644 m00.obj
chmod 000 ab.lib
out=$(${as_user[@]+"${as_user[@]}"} "$bin/qlib513s" -cpu KQ51242 -r m00.obj ab.lib)
code=$?
chmod 644 ab.lib
[ "$code" = 2 ] || bad "unreadable library: exit $code, expected 2"
[ "$out" = "*** E0130U: File open error : ab.lib" ] || bad "unreadable library: said '$out'"
cmp -s ab.lib kept.lib || bad "unreadable library: replaced"

# ---- Memory: 936 or success at every limit, never a crash, never a work
# file left.
if [ "$sanitized" != ON ]; then
  for kb in $(seq 6144 256 12288); do
    rm -f out.lib out.mp2 m00.x
    (ulimit -v $kb; "$bin/qlib513s" -cpu KQ51242 -a "$names" -x m00,m00.x -m out.mp2 out > run.out 2>&1)
    code=$?
    case $code in
      0) ;;
      3) grep -q '^\*\*\* F0936U: Insufficient memory$\|^\*\*\* F9001U: Insufficient memory$' run.out ||
           bad "$kb KiB: exit 3 without 936: $(head -3 run.out)" ;;
      127) ;;  # the system could not even load the program
      *) bad "$kb KiB: exit $code: $(head -3 run.out)" ;;
    esac
    left=$(ls | grep -E '\.[A-Za-z0-9]{6}$|^__' | grep -v '^qlib_limits')
    [ -z "$left" ] || bad "$kb KiB: left $left"
    rm -f $left
  done

  # A module whose records are large (twenty thousand public symbols),
  # listed whole: memory that runs out while a record is read is 936 too,
  # never a format error (123) of a valid library.
  bash "$here/../../../tests/large_records.sh" many.asm
  "$bin/qasm513s" -cpu KQ51242 many.asm > /dev/null || { echo "qasm513s many.asm failed"; exit 1; }
  "$bin/qlib513s" -cpu KQ51242 -a many.obj many > /dev/null || { echo "qlib513s -a many.obj failed"; exit 1; }
  cp many.lib many.kept
  for kb in $(seq 6144 512 40960); do
    rm -f out.mp2
    (ulimit -v $kb; "$bin/qlib513s" -cpu KQ51242 -r m00.obj -dt s,d,r,a -m out.mp2 many > run.out 2>&1)
    code=$?
    case $code in
      0) break ;;
      3) grep -q '^\*\*\* F0936U: Insufficient memory$\|^\*\*\* F9001U: Insufficient memory$' run.out ||
           bad "many symbols at $kb KiB: exit 3 without 936: $(head -3 run.out)"
         cmp -s many.lib many.kept || bad "many symbols at $kb KiB: the library was replaced" ;;
      127) ;;
      *) bad "many symbols at $kb KiB: exit $code: $(head -3 run.out)" ;;
    esac
    cp many.kept many.lib
  done
  [ "$code" = 0 ] || bad "many symbols: no limit let the run end well"
fi
exit $fail
