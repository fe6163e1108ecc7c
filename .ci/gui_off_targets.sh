#!/usr/bin/env bash
# The targets of a tree configured without Qt that build otherwise than in
# the ordinary tree beside it, one a line: those whose rules, flags or link
# line differ (the paths of the two trees aside), and every target that
# links the output of one of them, to the end. A target not listed
# compiles the same commands from the same sources and links the same
# inputs in both trees: its build and its tests without Qt are those the
# ordinary tree built and ran.
#
#   gui_off_targets.sh TREE_WITHOUT_QT ORDINARY_TREE
#   gui_off_targets.sh --programs TREE
#
# The second form lists the programs the tree links into its bin/ (its
# modules, *.so, left out), built or not. The trees are configured with
# the Makefile generator.
set -eu
if [ "$1" = --programs ]; then
  cd "$2"
  find . -path '*/CMakeFiles/*.dir/link.txt' | while IFS= read -r link; do
    base=${link%/CMakeFiles/*}
    out=$(awk '{ for (i = 1; i < NF; ++i) if ($i == "-o") { print $(i + 1); exit } }' "$link")
    [ -n "$out" ] && realpath -m --relative-to=. "$base/$out"
  done | sed -n 's#^bin/\([^/]*\)$#\1#p' | grep -v '\.so$' | LC_ALL=C sort -u
  exit 0
fi
off=$(cd "$1" && pwd)
on=$(cd "$2" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A target's folder of rules (DIR/CMakeFiles/NAME.dir) and the files that
# say how it builds; the other tree's paths stand for this tree's.
same_as_ordinary() {
  local dir=$1 f
  for f in build.make flags.make link.txt; do
    [ -f "$off/$dir/$f" ] || continue
    [ -f "$on/$dir/$f" ] || return 1
    cmp -s <(sed "s#$off#$on#g" "$off/$dir/$f") "$on/$dir/$f" || return 1
  done
  [ -f "$on/$dir/build.make" ]
}

(cd "$off" && find . -path '*/CMakeFiles/*.dir/build.make' -printf '%h\n') | sed 's#^\./##' | LC_ALL=C sort > "$scratch/dirs"
while IFS= read -r dir; do
  same_as_ordinary "$dir" || echo "$dir"
done < "$scratch/dirs" > "$scratch/differ"

# For every target that links or archives: "out DIR OUTPUT" and an
# "in DIR INPUT" for each library on its line, paths relative to the tree;
# then the targets whose line takes a differing target's output, until no
# more are found.
(cd "$off" && find . -path '*/CMakeFiles/*.dir/link.txt' | sed 's#^\./##' | LC_ALL=C sort) > "$scratch/links"
(cd "$off" && xargs awk '
  # a/b/../c as a/c.
  function norm(p,   n, i, k, part, out) {
    n = split(p, part, "/"); k = 0
    for (i = 1; i <= n; ++i) {
      if (part[i] == "" || part[i] == ".") continue
      if (part[i] == ".." && k > 0 && stack[k] != "..") { --k; continue }
      stack[++k] = part[i]
    }
    out = ""
    for (i = 1; i <= k; ++i) out = out (i > 1 ? "/" : "") stack[i]
    return out
  }
  FNR == 1 { dir = FILENAME; sub(/\/link\.txt$/, "", dir); base = dir; sub(/\/?CMakeFiles\/[^\/]*$/, "", base) }
  {
    for (i = 1; i <= NF; ++i) {
      if (($i == "-o" || $i == "qc" || $i == "cr" || $i == "rc") && i < NF && !seen_out[dir]++)
        print "out", dir, norm(base "/" $(i + 1))
      else if ($i ~ /\.(a|so)$/ && $(i - 1) != "-o")
        print "in", dir, norm(base "/" $i)
    }
  }' < "$scratch/links") > "$scratch/graph"
awk '
  NR == FNR { differ[$1] = 1; next }
  $1 == "out" { out[$2] = $3; next }
  $1 == "in" { n = ++inputs[$2]; input[$2, n] = $3 }
  END {
    do {
      changed = 0
      for (d in differ) if (d in out) bad[out[d]] = 1
      for (d in inputs) {
        if (d in differ) continue
        for (i = 1; i <= inputs[d]; ++i) if (input[d, i] in bad) { differ[d] = 1; changed = 1; break }
      }
    } while (changed)
    for (d in differ) { sub(/.*\/CMakeFiles\//, "", d); sub(/\.dir$/, "", d); print d }
  }' "$scratch/differ" "$scratch/graph" | LC_ALL=C sort -u
