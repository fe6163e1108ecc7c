#!/usr/bin/env bash
# The editor jumps of the guide and the reference against the messages the
# end-to-end cases captured (their stdout files; lines in a Japanese code
# are left out): Vim's quickfix parser, given the guide's errorformat,
# must take every message and put it on the file and line that the
# guide's regular expression finds in it, and on none when it names no
# place. Skipped (77) without a Vim that has it.
#
#   quickfix_test.sh SOURCE_DIR
set -u
source=$(cd "$1" && pwd)
guide=$source/docs/guide.md
reference=$source/docs/reference/conventions.md
# The quickfix parser is a feature of Vim's normal builds; a tiny one
# without it cannot run the test.
vim=""
for v in vim vim.basic vim.nox vim.tiny vi; do
  p=$(command -v "$v") || continue
  if "$p" --version 2> /dev/null | grep -q '+quickfix'; then vim=$p; break; fi
done
[ -n "$vim" ] || { echo "no Vim with +quickfix: skipped"; exit 77; }
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quickfix.XXXXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail=0

format=$(grep -m1 '^    set errorformat=' "$guide" | sed 's/^    //')
regex=$(grep -m1 '^    ^\\\*\\\*\\\* ' "$guide" | sed 's/^    //')
[ -n "$format" ] && [ -n "$regex" ] || { echo "the guide's errorformat or regular expression is missing"; exit 1; }
# The reference gives the same two.
grep -qxF "    $format" "$reference" || { echo "the reference's errorformat is not the guide's"; fail=1; }
grep -qxF "    $regex" "$reference" || { echo "the reference's regular expression is not the guide's"; fail=1; }

find "$source/toolchain" "$source/tools" -path '*tests*' -name stdout -print0 |
  xargs -0 grep -ah '^\*\*\* ' | LC_ALL=C grep -av '[^ -~]' | sort -u > "$scratch/messages"
count=$(wc -l < "$scratch/messages")
[ "$count" -gt 300 ] || { echo "only $count captured messages"; exit 1; }

# What the regular expression finds: "file:line", or "-" for no place.
while IFS= read -r m; do
  if ! [[ "$m" =~ $regex ]]; then
    echo "the regular expression does not take: $m" >&2
    echo "?"
  elif [ -n "${BASH_REMATCH[2]}" ]; then
    echo "${BASH_REMATCH[2]}:${BASH_REMATCH[3]}"
  elif [ -n "${BASH_REMATCH[8]}" ]; then
    echo "${BASH_REMATCH[8]}:${BASH_REMATCH[9]}"
  else
    echo "-"
  fi
done < "$scratch/messages" > "$scratch/expected"

# What Vim makes of them (:clist! shows " N file:line ..." or " N: text").
cat > "$scratch/qf.vim" <<VIM
set nomore
$format
cgetfile $scratch/messages
redir! > $scratch/clist
silent clist!
redir END
qall!
VIM
(cd "$scratch" && "$vim" -es -u NONE -i NONE -N -S "$scratch/qf.vim" < /dev/null > /dev/null 2>&1)
sed -E '/^$/d; s/^ *[0-9]+ ([^ ]+:[0-9]+)[ :].*/\1/; s/^ *[0-9]+: .*/-/' "$scratch/clist" | awk 1 > "$scratch/got"
if [ "$(wc -l < "$scratch/got")" != "$count" ]; then
  echo "Vim took $(wc -l < "$scratch/got") of the $count messages"
  fail=1
fi
paste -d '\t' "$scratch/messages" "$scratch/expected" "$scratch/got" | awk -F '\t' '$2 != $3 {
  print "Vim puts \"" $1 "\" at " $3 ", the regular expression at " $2; bad = 1 } END { exit bad }' || fail=1
exit $fail
