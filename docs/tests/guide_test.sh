#!/usr/bin/env bash
# The user's guide against the tools: every option a table of the guide
# names is one its tool reads, and every option a tool reads is in the
# guide. The guide's tables stand under headings "Options of TOOL[, TOOL
# ...]"; a row names its options in backquotes in its first cell. The
# table under the heading "The simulator of a chip" holds, for every CPU
# type, the simulator, the chip code and the series ccrun takes.
#
#   guide_test.sh GUIDE OPTION_NAMES_PROGRAM
set -u
guide=$1
names=$2
fail=0
documented=$(awk '
  /^#+ / {
    tools = ""
    if (match($0, /^#+ Options of /)) {
      list = substr($0, RLENGTH + 1)
      gsub(/ and /, ", ", list)
      tools = list
    }
    next
  }
  tools != "" && /^\|/ {
    row = $0
    gsub(/\\\|/, "", row)          # an escaped bar belongs to the cell
    split(row, cell, "|")
    first = cell[2]
    while (match(first, /`-[^` ]+/)) {
      option = substr(first, RSTART + 1, RLENGTH - 1)
      first = substr(first, RSTART + RLENGTH)
      n = split(tools, t, ", ")
      for (i = 1; i <= n; i++) print t[i], option
    }
  }' "$guide" | sort -u)
actual=$("$names" | sort -u)
missing=$(comm -13 <(echo "$documented") <(echo "$actual"))
unknown=$(comm -23 <(echo "$documented") <(echo "$actual"))
if [ -n "$missing" ]; then
  echo "options the tools read that the guide does not name:"
  echo "$missing"
  fail=1
fi
if [ -n "$unknown" ]; then
  echo "options the guide names that the tools do not read:"
  echo "$unknown"
  fail=1
fi
[ "$(echo "$documented" | wc -l)" -gt 100 ] || { echo "the guide's option tables were not found"; fail=1; }

# CPU type (cell 1), simulator (3), chip code (4), series (5).
table=$(awk '
  /^#+ / { inside = ($0 ~ /^#+ The simulator of a chip$/); next }
  inside && /^\| `/ {
    split($0, cell, "|")
    for (i = 2; i <= 6; i++) { gsub(/[` ]/, "", cell[i]) }
    print cell[2], cell[4], cell[5], cell[6]
  }' "$guide" | sort)
choices=$("$names" --simulators | sort)
if [ -z "$table" ]; then
  echo "the guide's table of simulators was not found"
  fail=1
elif [ "$table" != "$choices" ]; then
  echo "the guide's table of simulators differs from ccrun's choice:"
  diff <(echo "$table") <(echo "$choices")
  fail=1
fi
exit $fail
