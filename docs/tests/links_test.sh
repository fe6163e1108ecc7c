#!/usr/bin/env bash
# Every relative link of README.md and of the pages under docs/ leads
# somewhere: its file or folder is there, and its anchor (#...) names a
# heading of that page, as the page's renderer makes anchors of headings
# (lower case; letters, digits, blanks, hyphens and underscores kept;
# each blank a hyphen; a repeated one numbered -1, -2 ...). Links in code
# (fenced blocks and `spans`) are text, not links.
#
#   links_test.sh SOURCE_DIR
set -u
source=$(cd "$1" && pwd)
cd "$source" || exit 2
fail=0

# The anchors of a page's headings, one a line.
anchors() {
  LC_ALL=C awk '
    /^```/ { fenced = !fenced; next }
    fenced || !/^#+ / { next }
    {
      text = $0
      sub(/^#+ +/, "", text)
      sub(/ +#+ *$/, "", text)
      a = tolower(text)
      gsub(/[^a-z0-9 _\200-\377-]/, "", a)
      gsub(/ /, "-", a)
      if (a in seen) { n = ++seen[a]; a = a "-" n } else seen[a] = 0
      print a
    }' "$1"
}

# The link targets of a page, "LINE TARGET" a line, code left out.
links() {
  awk '
    /^```/ { fenced = !fenced; next }
    fenced { next }
    {
      line = $0
      gsub(/`[^`]*`/, "", line)
      while (match(line, /\]\([^) ]+( "[^"]*")?\)/)) {
        target = substr(line, RSTART + 2, RLENGTH - 3)
        sub(/ ".*/, "", target)
        print FNR " " target
        line = substr(line, RSTART + RLENGTH)
      }
    }' "$1"
}

pages=$( { echo README.md; find docs -name '*.md'; } | LC_ALL=C sort)
count=0
for page in $pages; do
  here=$(dirname "$page")
  while read -r line target; do
    [ -n "$target" ] || continue
    case $target in
      http://* | https://* | mailto:*) continue ;;
    esac
    count=$((count + 1))
    path=${target%%#*}
    anchor=""
    [ "$path" = "$target" ] || anchor=${target#*#}
    if [ -z "$path" ]; then
      file=$page
    else
      file=$here/$path
    fi
    if [ ! -e "$file" ]; then
      echo "FAIL: $page:$line: $target: no such file or folder"
      fail=1
      continue
    fi
    if [ -n "$anchor" ]; then
      if [ -d "$file" ] || ! anchors "$file" | grep -qxF -- "$anchor"; then
        echo "FAIL: $page:$line: $target: no heading with that anchor"
        fail=1
      fi
    fi
  done < <(links "$page")
done
[ "$count" -gt 0 ] || { echo "FAIL: no relative links found"; fail=1; }
[ "$fail" = 0 ] && echo "passed: $count relative links"
exit "$fail"
