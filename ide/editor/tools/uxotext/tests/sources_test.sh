#!/usr/bin/env bash
# uxotext on the suite's own C sources and on inputs a case folder cannot
# hold: every source of examples/c/ and of the run-time library is
# detected, searched (the lines with a whole word "int" against grep -w),
# replaced (against sed), saved as EUC-JP and loaded back byte for byte;
# a text of 20 MB without a line break, and a save into a folder its user
# may not write to.
#
#   sources_test.sh UXOTEXT SOURCE_ROOT
set -u
uxotext=$1
root=$2
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/uxotext.XXXXXX")
trap 'chmod -R u+w "$work" 2>/dev/null; rm -rf "$work"' EXIT
fail=0
bad() {
  echo "$*"
  fail=1
}

sources=$(ls "$root"/examples/c/*.c "$root"/toolchain/cc/runtime/libc/*.c)
[ -n "$sources" ] || bad "no sources found under $root"
count=0
for src in $sources; do
  name=$(basename "$src")
  out=$("$uxotext" "$src" --find int --word --case)
  [ $? -eq 0 ] || { bad "$name: find failed"; continue; }
  type=$(sed -n 's/^type //p' <<< "$out")
  case $type in
    5) euc=3 ;;
    1) euc=6 ;;
    *) bad "$name: detected type $type"; continue ;;
  esac
  lines=$(grep -E '^[0-9]+:' <<< "$out" | cut -d: -f1 | sort -un | wc -l)
  want=$(grep -cw int "$src")
  [ "$lines" -eq "$want" ] || bad "$name: $lines lines with a whole word int, grep -w finds $want"

  "$uxotext" "$src" --find int --replace INT --all --case --save "$work/rep.c" --type "$type" > /dev/null ||
    bad "$name: replace failed"
  sed 's/int/INT/g' "$src" | cmp -s - "$work/rep.c" || bad "$name: replace all differs from sed"

  "$uxotext" "$src" --save "$work/euc.c" --type "$euc" > /dev/null || bad "$name: save as EUC-JP failed"
  "$uxotext" "$work/euc.c" --code 3 --save "$work/back.c" --type "$type" > /dev/null || bad "$name: load back failed"
  cmp -s "$src" "$work/back.c" || bad "$name: EUC-JP and back differs from the source"
  count=$((count + 1))
done
[ "$count" -ge 20 ] || bad "only $count sources checked"

# One logical line of 20 MB: 19532 display lines of at most 1024 bytes,
# and a word in the middle found either way.
{
  head -c 10000000 /dev/zero | tr '\0' 'a'
  printf ' int '
  head -c 9999995 /dev/zero | tr '\0' 'a'
} > "$work/big.txt"
for way in "" "--up --from end"; do
  # shellcheck disable=SC2086
  big=$("$uxotext" "$work/big.txt" --lines --find int --word $way)
  [ "$big" = $'type 1\n1:10000001-10000004\nfound 1\nline 1: bytes 20000000 display 0+19531' ] ||
    bad "big ($way): $big"
done

# A folder its user may not write to: nothing made there, message 1409
# for a new file and 1408 for one it holds. Root writes anywhere, so the
# runs go as an ordinary user when the test runs as root, or, where that
# user cannot reach the work folder (a folder above it closed to others),
# as root without the capabilities by which it passes over permissions.
chmod 755 "$work"
mkdir "$work/locked"
printf 'old\n' > "$work/locked/old.c"
printf 'new\n' > "$work/in.c"
chmod 644 "$work/in.c" "$work/locked/old.c"
chmod 555 "$work/locked"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  if ! command -v setpriv > /dev/null; then
    echo "no setpriv: the read-only folder is not checked"
    exit "$fail"
  fi
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  "${as_user[@]}" test -r "$work/in.c" || as_user=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner)
fi
err=$("${as_user[@]}" "$uxotext" "$work/in.c" --save "$work/locked/new.c" --type 5 2>&1 > /dev/null)
[ $? -eq 1 ] || bad "locked: a new file saved"
grep -q '^uxotext: 1409: ' <<< "$err" || bad "locked: $err"
err=$("${as_user[@]}" "$uxotext" "$work/in.c" --save "$work/locked/old.c" --type 5 2>&1 > /dev/null)
[ $? -eq 1 ] || bad "locked: an old file replaced"
grep -q '^uxotext: 1408: ' <<< "$err" || bad "locked: $err"
[ "$(ls -A "$work/locked")" = "old.c" ] || bad "locked: $(ls -A "$work/locked")"
[ "$(cat "$work/locked/old.c")" = "old" ] || bad "locked: old.c changed"
exit "$fail"
