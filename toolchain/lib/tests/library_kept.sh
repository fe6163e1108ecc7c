#!/usr/bin/env bash
# The library stays as it was whenever the run does not end well, and
# extraction only reads it: a list that cannot be written, standard output
# that cannot be written, -x alone (also from a folder the user cannot
# write).
#   library_kept.sh BIN_DIR
set -u
bin=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/qlib_kept.XXXXXX") || exit 1
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
cd "$work" || exit 1
export TMP=$work
fail=0
bad() { echo "FAIL: $*"; fail=1; }

names=$(bash "$here/small_modules.sh" "$bin" 40) || exit 1
"$bin/qlib513s" -cpu KQ51242 -a "${names#m00,}" ab > /dev/null || { echo "qlib513s -a failed"; exit 1; }
cp ab.lib kept.lib
# A second later any rewrite shows in the revision date.
sleep 1

# kept NAME: the library is the old one, with no list or work file beside
# (and is made so again for the next run).
kept() {
  cmp -s ab.lib kept.lib || bad "$1: the library was replaced"
  [ ! -e ab.mp2 ] || bad "$1: a list was left"
  local left
  left=$(ls -A | grep -E '\.[A-Za-z0-9]{6}$|^__')
  [ -z "$left" ] || bad "$1: work files left: $left"
  rm -f ab.mp2 $left
  cmp -s ab.lib kept.lib || cp kept.lib ab.lib
}

# The list cannot be written: onto a full device, or past the file-size
# limit (the list of every symbol is larger than the library).
"$bin/qlib513s" -cpu KQ51242 -a m00.obj -m - ab.lib > /dev/full 2> /dev/null
code=$?
[ "$code" = 3 ] || bad "list onto a full device: exit $code, expected 3"
kept "list onto a full device"
"$bin/qlib513s" -cpu KQ51242 -dt s,d,r,a -m whole.mp2 kept.lib > /dev/null || bad "the list of the library failed"
lib_size=$(stat -c %s ab.lib) list_size=$(stat -c %s whole.mp2)
rm -f whole.mp2
((list_size > lib_size + 2048)) || bad "the list ($list_size bytes) is no larger than the library ($lib_size)"
out=$( (ulimit -f $(((lib_size + list_size) / 2 / 1024)); "$bin/qlib513s" -cpu KQ51242 -a m00.obj -dt s,d,r,a -m ab.mp2 ab.lib 2>&1) )
code=$?
[ "$code" -ge 2 ] || bad "list past the file-size limit: exit $code ($out)"
grep -q 'ab.mp2' <<< "$out" || bad "list past the file-size limit: no message names the list: $out"
kept "list past the file-size limit"

# Standard output that cannot be written, without a list: exit 3, nothing
# renamed.
"$bin/qlib513s" -cpu KQ51242 -V -a m00.obj ab.lib >&- 2> /dev/null
code=$?
[ "$code" = 3 ] || bad "standard output closed: exit $code, expected 3"
kept "standard output closed"

# Extraction reads the library only: the same bytes and the same file.
inode=$(stat -c %i ab.lib)
out=$("$bin/qlib513s" -cpu KQ51242 -x m01,x01.obj -x m02 ab.lib 2>&1)
code=$?
[ "$code" = 0 ] || bad "extraction: exit $code ($out)"
[ -s x01.obj ] && [ -s m02.obj ] || bad "extraction: the modules were not written"
[ "$(stat -c %i ab.lib)" = "$inode" ] || bad "extraction: the library was written anew"
kept "extraction"
# From a folder the user cannot write, into one it can. Root writes
# anywhere: as root the run goes as the unused user 65534 or, where that
# user cannot reach the program, as root without the capabilities by which
# it passes over permissions.
chmod 777 "$work"
as_user=()
if [ "$(id -u)" = 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  "${as_user[@]}" "$bin/qlib513s" -V > /dev/null 2>&1 ||
    as_user=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner)
fi
mkdir ro out
cp kept.lib ro/ab.lib
chmod 444 ro/ab.lib
chmod 555 ro
chmod 777 out
out=$(cd out && ${as_user[@]+"${as_user[@]}"} "$bin/qlib513s" -cpu KQ51242 -x m03 ../ro/ab.lib 2>&1)
code=$?
[ "$code" = 0 ] || bad "extraction from a read-only library: exit $code ($out)"
[ -s out/m03.obj ] || bad "extraction from a read-only library: no m03.obj"
cmp -s ro/ab.lib kept.lib || bad "extraction from a read-only library: the library changed"
[ "$(ls -A ro)" = ab.lib ] || bad "extraction from a read-only library: left in its folder: $(ls -A ro)"
chmod 755 ro
rm -rf ro out
exit $fail
