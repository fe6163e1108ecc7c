#!/usr/bin/env bash
# What the pages say of where a program lives against the guide's table
# of what `cmake --install` lays out: a page that says of a program the
# table installs that it is "not installed" sends its reader looking in
# the build tree for what stands in his tool root. The pages say it in a
# parenthesis after the program's name, "`build/bin/dbgwin` plays ...
# (built with the GUI, into the tool root, not installed)"; the name a
# parenthesis speaks of is the last one in backquotes before it in the
# same sentence.
#
#   program_homes_test.sh GUIDE PAGE...
set -u
guide=$1
shift

# The programs of the table: its bin/ names without an extension.
programs=$(awk '
  /^#+ / { inside = ($0 ~ /^#+ What cmake --install lays out$/); next }
  inside && /^\|/ {
    split($0, cell, "|")
    first = cell[2]
    while (match(first, /`bin\/[^`.*]+`/)) {
      print substr(first, RSTART + 5, RLENGTH - 6)
      first = substr(first, RSTART + RLENGTH)
    }
  }' "$guide" | LC_ALL=C sort -u)
[ "$(echo "$programs" | grep -c .)" -gt 10 ] || { echo "the guide's table of the install was not found"; exit 1; }

fail=0
for page in "$@"; do
  # A paragraph a record; each parenthesis that says "not installed" is
  # held against the name it follows.
  said=$(awk -v programs="$programs" '
    BEGIN { n = split(programs, p, "\n"); for (i = 1; i <= n; i++) installed[p[i]] = 1; RS = "" }
    {
      text = $0
      gsub(/\n/, " ", text)
      rest = text
      while (match(rest, /\([^()]*not installed[^()]*\)/)) {
        before = substr(rest, 1, RSTART - 1)
        rest = substr(rest, RSTART + RLENGTH)
        # The sentence the parenthesis stands in.
        while (match(before, /[.:;] /)) before = substr(before, RSTART + 2)
        name = ""
        while (match(before, /`[^`]+`/)) {
          name = substr(before, RSTART + 1, RLENGTH - 2)
          before = substr(before, RSTART + RLENGTH)
        }
        sub(/ .*/, "", name)
        sub(/^(build\/)?bin\//, "", name)
        if (name in installed) print name
      }
    }' "$page")
  for name in $said; do
    echo "FAIL: $page says $name is not installed; the guide's table installs bin/$name"
    fail=1
  done
done
[ "$fail" = 0 ] && echo "passed: $(echo "$programs" | grep -c .) installed programs, $# pages"
exit "$fail"
