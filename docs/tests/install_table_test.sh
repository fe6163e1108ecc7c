#!/usr/bin/env bash
# The guide's table of what `cmake --install` lays out against an
# installed tree: every file under the prefix is named by a row, and every
# name a row gives is installed. The table stands under the heading "What
# cmake --install lays out"; the first cell of a row names files by their
# paths from the prefix in backquotes, a `*` standing for any part of one
# name (`lib/513/lib*.lib`), never for a folder. A row whose second cell
# says "with the GUI" may name nothing in a tree built without it. With
# BUILD_DIR, what its bin/ holds and the install leaves out is named in
# the section too, as staying in the build tree.
#
#   install_table_test.sh GUIDE PREFIX GUI [BUILD_DIR]
set -u
guide=$1
prefix=$(cd "$2" && pwd)
gui=$3
build=${4:-}
fail=0

# One line a name: the row's number, whether it is the GUI's alone, the name.
names=$(awk '
  /^#+ / { inside = ($0 ~ /^#+ What cmake --install lays out$/); next }
  inside && /^\|/ && !/^\|[- |]*$/ {
    split($0, cell, "|")
    if (cell[2] ~ /^ *(path|folder) *$/) next
    rows++
    only_gui = (cell[3] ~ /with the GUI/) ? 1 : 0
    first = cell[2]
    while (match(first, /`[^`]+`/)) {
      print rows, only_gui, substr(first, RSTART + 1, RLENGTH - 2)
      first = substr(first, RSTART + RLENGTH)
    }
  }' "$guide")
[ "$(echo "$names" | grep -c .)" -gt 0 ] || { echo "the guide's table of the install was not found"; exit 1; }

installed=$(cd "$prefix" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
[ -n "$installed" ] || { echo "nothing is installed under $prefix"; exit 1; }

# A name as an anchored extended regular expression: "*" any run of
# characters but "/", everything else itself.
pattern_of() {
  local name=$1 out= c i
  for ((i = 0; i < ${#name}; i++)); do
    c=${name:i:1}
    case $c in
      '*') out+='[^/]*' ;;
      [][.^$+?\(\)\{\}\|\\]) out+="\\$c" ;;
      *) out+=$c ;;
    esac
  done
  printf '^%s$\n' "$out"
}

patterns=$(mktemp)
trap 'rm -f "$patterns"' EXIT
while read -r row only_gui name; do
  case $name in
    */)
      echo "row $row names the folder $name: name its files, by path or with a *"
      fail=1
      continue
      ;;
  esac
  p=$(pattern_of "$name")
  echo "$p" >> "$patterns"
  if ! grep -qE -- "$p" <<< "$installed"; then
    if [ "$only_gui" = 1 ] && [ "$gui" != 1 ]; then continue; fi
    echo "the guide names $name, which is not installed"
    fail=1
  fi
done <<< "$names"

unnamed=$(grep -vE -f "$patterns" <<< "$installed")
if [ -n "$unnamed" ]; then
  echo "installed, and named by no row of the guide's table:"
  echo "$unnamed"
  fail=1
fi
if [ -n "$build" ]; then
  section=$(awk '/^#+ / { inside = ($0 ~ /^#+ What cmake --install lays out$/); next } inside' "$guide")
  while IFS= read -r f; do
    [ -e "$prefix/bin/$f" ] && continue
    grep -qF -- "\`$f\`" <<< "$section" ||
      { echo "build/bin/$f is not installed, and the guide does not say it stays in the build tree"; fail=1; }
  done < <(find "$build/bin" -mindepth 1 -maxdepth 1 \( -type f -o -type l \) -printf '%f\n' | LC_ALL=C sort)
fi
[ "$fail" = 0 ] && echo "passed: $(grep -c . <<< "$installed") installed files, $(grep -c . <<< "$names") names"
exit "$fail"
