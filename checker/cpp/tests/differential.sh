#!/usr/bin/env bash
# ppcores against Debian's cpp (-undef -nostdinc) on our own C sources and
# the torture programs: the token streams of both outputs (line markers
# and white space aside) must be equal, or both runs must stop (an
# #error, a header neither has), unless differences.txt names the source
# with the reason it differs. A listed source that no longer differs
# fails too, so the list stays true.
#   differential.sh PPCORES PP_TOKENS LIBDIR DIFFERENCES TORTURE_DIR SOURCE_DIR... [-- -DMACRO...]
set -u
ppcores=$1 tokens=$2 lib=$3 listed=$4 torture=$5
shift 5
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
declare -A reason seen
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
    seen[$label]=1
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

for d in "${dirs[@]}"; do
  while IFS= read -r -d '' f; do
    compare "own/${f#"$d"/}" "$f"
  done < <(find "$d" -name '*.c' -print0 | sort -z)
done
if [ -f "$torture/.unpacked" ]; then
  macros=()
  for m in "${torture_macros[@]}"; do macros+=("$m"); done
  for f in "$torture"/*.c; do compare "torture/$(basename "$f")" "$f" "${macros[@]}"; done
else
  echo "the torture programs are not unpacked (gcc-12-source): only our own sources compared"
fi
echo "$same sources alike, $named differ as listed"
exit "$fail"
