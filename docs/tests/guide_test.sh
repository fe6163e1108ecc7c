#!/usr/bin/env bash
# The user's guide against the tools: every option a table of the guide
# names is one its tool reads, and every option a tool reads is in the
# guide. The guide's tables stand under headings "Options of TOOL[, TOOL
# ...]"; a row names its options in backquotes in its first cell.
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
exit $fail
