#!/usr/bin/env bash
# ppcores against Debian's cpp (-undef -nostdinc) on our own C sources and
# the torture programs: the token streams of both outputs (line markers
# and white space aside) must be equal, or both runs must stop (an
# #error, a header neither has), unless differences.txt names the source
# with the reason it differs. A listed source that no longer differs
# fails too, so the list stays true, and so does a listed source that is
# not among the sources at all.
# PART K/N compares every Nth source from the Kth on (K counts from 1), so
# that N runs side by side share the sources between them.
#   differential.sh K/N PPCORES PP_TOKENS LIBDIR DIFFERENCES TORTURE_DIR SOURCE_DIR... [-- -DMACRO...]
set -u
part=$1 ppcores=$2 tokens=$3 lib=$4 listed=$5 torture=$6
shift 6
[[ $part =~ ^([0-9]+)/([0-9]+)$ ]] && part_index=$((10#${BASH_REMATCH[1]})) parts=$((10#${BASH_REMATCH[2]})) \
  && [ "$part_index" -ge 1 ] && [ "$part_index" -le "$parts" ] || { echo "bad part $part: K/N wanted, 1 <= K <= N"; exit 2; }
dirs=()
while [ $# -gt 0 ] && [ "$1" != "--" ]; do dirs+=("$1"); shift; done
[ $# -gt 0 ] && shift
torture_macros=("$@")
command -v cpp > /dev/null || { echo "Debian's cpp is not installed: skipped"; exit 77; }
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/cpp_differential.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
chip=(-D__CPU_16L__ -D__CPU_KQ51254__ -D__COMPILER_QCC513__)
fail=0 same=0 named=0
declare -A reason
while IFS= read -r line; do
  case $line in '#'* | '') continue ;; esac
  reason[${line%%:*}]=${line#*: }
done < "$listed"

compare() {  # LABEL SOURCE MACRO...
  local label=$1 src=$2
  shift 2
  "$ppcores" -B -Xa "${chip[@]}" "$@" -Y"$lib/include" "$src" "$work/a.i" > "$work/a.out" 2>&1
  local ra=$?
  cpp -undef -nostdinc -std=gnu89 "${chip[@]}" "$@" -I"$lib/include" "$src" -o "$work/b.i" > "$work/b.out" 2>&1
  local rb=$?
  local differs=0
  if [ $ra -ge 2 ] || [ $rb -ne 0 ]; then
    [ $ra -ge 2 ] && [ $rb -ne 0 ] || differs=1
  elif ! cmp -s <("$tokens" "$work/a.i") <("$tokens" "$work/b.i"); then
    differs=1
  fi
  if [ -n "${reason[$label]+x}" ]; then
    if [ $differs = 0 ]; then
      echo "FAIL: $label is listed as differing (${reason[$label]}), but it no longer does"
      fail=1
    fi
    named=$((named + 1))
  elif [ $differs = 1 ]; then
    echo "FAIL: $label: ppcores exit $ra, cpp exit $rb"
    head -5 "$work/a.out" "$work/b.out"
    [ $ra -lt 2 ] && [ $rb -eq 0 ] && diff <("$tokens" "$work/a.i") <("$tokens" "$work/b.i") | head -10
    fail=1
  else
    same=$((same + 1))
  fi
}

# Every part lists all the sources in the same order and takes its share.
index=0
mine() { index=$((index + 1)); [ $(((index - 1) % parts + 1)) = "$part_index" ]; }
declare -A exists
for d in "${dirs[@]}"; do
  while IFS= read -r -d '' f; do
    exists["own/${f#"$d"/}"]=1
    mine && compare "own/${f#"$d"/}" "$f"
  done < <(find "$d" -name '*.c' -print0 | sort -z)
done
unpacked=0
if [ -f "$torture/.unpacked" ]; then
  unpacked=1
  for f in "$torture"/*.c; do
    exists["torture/${f##*/}"]=1
    mine && compare "torture/${f##*/}" "$f" "${torture_macros[@]}"
  done
else
  echo "the torture programs are not unpacked (gcc-12-source): only our own sources compared"
fi
# One part is enough to tell of a listed source that is gone.
if [ "$part_index" = 1 ]; then
  for label in "${!reason[@]}"; do
    [ -n "${exists[$label]+x}" ] && continue
    case $label in torture/*) [ $unpacked = 1 ] || continue ;; esac
    echo "FAIL: $label is listed as differing (${reason[$label]}), but there is no such source"
    fail=1
  done
fi
echo "part $part: $same sources alike, $named differ as listed"
exit "$fail"
