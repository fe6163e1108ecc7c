#!/usr/bin/env bash
# The map of the source tree (docs/source-tree.md) says what is so: every
# path it names in `code` is there (a folder where it ends in "/"), every
# top folder of the tree is named, as `NAME/`, and every folder in one but
# the benchmarks' (one a folder), as `NAME/SUB/`; no folder whose build
# installs something stands in a row of the layer of what is not
# installed (test); and every program the build installs has its row
# among the programs' mains.
#
#   source_tree_test.sh SOURCE_DIR [BUILD_DIR]
#
# Without BUILD_DIR the programs are not compared.
set -u
source=$(cd "$1" && pwd)
build=${2:-}
page=docs/source-tree.md
cd "$source" || exit 2
fail=0

# The page's code spans, one a line (fenced blocks left out).
spans=$(awk '/^```/ { fenced = !fenced; next } !fenced' "$page" | grep -o '`[^`]*`' | tr -d '`' | LC_ALL=C sort -u)
[ -n "$spans" ] || { echo "FAIL: $page names nothing"; exit 1; }

count=0
while IFS= read -r path; do
  case $path in */*) ;; *) continue ;; esac
  case $path in *" "* | http*) continue ;; esac
  count=$((count + 1))
  if [[ "$path" == */ ]]; then
    [ -d "$path" ] || { echo "FAIL: $page names the folder $path, which is not there"; fail=1; }
  else
    [ -e "$path" ] || { echo "FAIL: $page names $path, which is not there"; fail=1; }
  fi
done <<< "$spans"

# The top folders: those git keeps, or, outside a checkout, every one but
# the build trees and git's own.
if top=$(git -C "$source" ls-tree -d --name-only HEAD 2> /dev/null) && [ -n "$top" ]; then
  :
else
  top=$(find . -mindepth 1 -maxdepth 1 -type d ! -name .git ! -name 'build*' -printf '%f\n')
fi
while IFS= read -r folder; do
  grep -qxF -- "$folder/" <<< "$spans" || { echo "FAIL: $page does not name the top folder $folder/"; fail=1; }
done <<< "$top"

# The folders in a top folder, as git keeps them or as they are.
while IFS= read -r folder; do
  [ "$folder" = bench ] && continue
  if ! subs=$(git -C "$source" ls-tree -d --name-only HEAD "$folder/" 2> /dev/null) || [ -z "$subs" ]; then
    subs=$(find "$folder" -mindepth 1 -maxdepth 1 -type d -printf '%p\n')
  fi
  while IFS= read -r sub; do
    [ -n "$sub" ] || continue
    grep -qxF -- "$sub/" <<< "$spans" || { echo "FAIL: $page does not name the folder $sub/"; fail=1; }
  done <<< "$subs"
done <<< "$top"

# The rows of the folders' table: the layer, then each folder the row names.
layered=$(awk '
  /^## / { inside = ($0 ~ /^## The folders/); next }
  inside && /^\| `/ {
    split($0, cell, "|")
    layer = cell[3]; gsub(/^ +| +$/, "", layer)
    row = $0
    while (match(row, /`[^`]*\/`/)) {
      print layer "\t" substr(row, RSTART + 1, RLENGTH - 2)
      row = substr(row, RSTART + RLENGTH)
    }
  }' "$page")
while IFS=$'\t' read -r layer folder; do
  [[ ", $layer," == *", test,"* ]] || continue
  if [ -f "$folder/CMakeLists.txt" ] && grep -q '^[[:space:]]*install(' "$folder/CMakeLists.txt"; then
    echo "FAIL: $page puts $folder in the layer \"$layer\", of what is not installed, but its build installs"
    fail=1
  fi
done <<< "$layered"

# The programs of the build's bin/ that the install lays out: each named
# in the table of mains.
if [ -n "$build" ] && [ -f "$build/install_manifest.txt" -o -d "$build/bin" ]; then
  mains=$(sed -n '/^## Where each program.s main is/,/^## /p' "$page" | grep '^| `' | cut -d'|' -f2 |
    grep -o '`[^`]*`' | tr -d '`')
  installed=$(grep -rhoE 'install\(TARGETS [^)]*RUNTIME DESTINATION bin' --include=CMakeLists.txt --exclude-dir='build*' . |
    sed -E 's/install\(TARGETS //; s/ RUNTIME.*//' | tr ' ' '\n' | grep -v '^\$' | grep . | LC_ALL=C sort -u)
  while IFS= read -r program; do
    [ -x "$build/bin/$program" ] || continue
    grep -qxF -- "$program" <<< "$mains" ||
      { echo "FAIL: $page has no row for the program $program"; fail=1; }
  done <<< "$installed"
fi

[ "$fail" = 0 ] && echo "passed: $count paths"
exit "$fail"
