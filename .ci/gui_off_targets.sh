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
#   gui_off_targets.sh --tests TREE_WITHOUT_QT ORDINARY_TREE
#   gui_off_targets.sh --programs TREE
#
# The second form, once the listed targets are built there, readies the
# tree without Qt for their tests and gives those tests, as ctest's -I
# takes them ("0,0,0,N,N..."; empty: none). What the ordinary tree made
# under bin/, lib/ and tests/ and the tree without Qt lacks is linked in
# (the outputs of targets that build the same in both, and the data),
# but never what a target only the ordinary tree has made (the desktop
# programs, the editor control). The tests are those not labelled gui...
# whose command runs the output of a listed target (as the program or as
# one of its arguments), whose command or environment differs from the
# same test's in the ordinary tree (the trees' paths aside), or that the
# ordinary tree lacks. Every other test ran as it stands in the ordinary
# tree. The third form lists the programs the tree links into its bin/
# (its modules, *.so, left out), built or not. The trees are configured
# with the Makefile generator.
set -eu
mode=targets
if [ "$1" = --tests ]; then
  mode=tests
  shift
fi
if [ "$1" = --programs ]; then
  cd "$2"
  find . -path '*/CMakeFiles/*.dir/link.txt' | while IFS= read -r link; do
    base=${link%/CMakeFiles/*}
    out=$(awk '{ for (i = 1; i < NF; ++i) if ($i == "-o") { print $(i + 1); exit } }' "$link")
    [ -n "$out" ] && realpath -ms --relative-to=. "$base/$out"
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

# For every target of TREE that links or archives: "out DIR OUTPUT" and
# an "in DIR INPUT" for each library on its line, paths relative to the
# tree.
link_graph() {
  (cd "$1" && find . -path '*/CMakeFiles/*.dir/link.txt' | sed 's#^\./##' | LC_ALL=C sort) > "$scratch/links"
  (cd "$1" && xargs awk '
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
    }' < "$scratch/links")
}

# The targets whose line takes a differing target's output, until no more
# are found.
link_graph "$off" > "$scratch/graph"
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
    for (d in differ) {
      output = d in out ? out[d] : ""
      sub(/.*\/CMakeFiles\//, "", d); sub(/\.dir$/, "", d); print d, output
    }
  }' "$scratch/differ" "$scratch/graph" | LC_ALL=C sort -u > "$scratch/targets"
if [ $mode = targets ]; then
  cut -d' ' -f1 "$scratch/targets" | LC_ALL=C sort -u
  exit 0
fi

# What the ordinary tree made and the tree without Qt lacks, but for the
# outputs of targets the ordinary tree alone has, and its build files.
link_graph "$on" | awk '$1 == "out" { print $3 }' | LC_ALL=C sort -u > "$scratch/on_outputs"
awk '$1 == "out" { print $3 }' "$scratch/graph" | LC_ALL=C sort -u > "$scratch/off_outputs"
LC_ALL=C comm -23 "$scratch/on_outputs" "$scratch/off_outputs" > "$scratch/theirs"
(cd "$on" && find bin lib tests -name CMakeFiles -prune -o \( -type f -o -type l \) \
  ! -name Makefile ! -name '*.cmake' -print 2> /dev/null) | LC_ALL=C sort |
  LC_ALL=C comm -23 - "$scratch/theirs" | while IFS= read -r f; do
  [ -e "$off/$f" ] || { mkdir -p "$off/$(dirname "$f")" && ln -s "$on/$f" "$off/$f"; }
done

# Each test of a tree as one record: "NAME<TAB>its command, working folder
# and environment", from ctest's listing.
records() {
  ctest --test-dir "$1" -N -V -LE '^gui' | awk '
    /^[0-9]+: / { n = $1; sub(/:$/, "", n); line = $0; sub(/^[0-9]+: /, "", line); text[n] = text[n] "\x1f" line; next }
    /^ *Test *#[0-9]+: / { n = $2; sub(/^#/, "", n); sub(/:$/, "", n); name = $0; sub(/^ *Test *#[0-9]+: /, "", name)
                           print n "\t" name "\t" text[n] }'
}
records "$on" | cut -f2- > "$scratch/on_tests"
records "$off" > "$scratch/off_tests"
awk -v off="$off" -v on="$on" '
  # s with every from replaced by to, the texts taken as they stand.
  function replaced(s, from, to,   at, out) {
    out = ""
    while ((at = index(s, from)) > 0) { out = out substr(s, 1, at - 1) to; s = substr(s, at + length(from)) }
    return out s
  }
  FNR == 1 { ++file }
  file == 1 { split($0, f, " "); if (f[2] != "") output[off "/" f[2]] = 1; next }
  file == 2 { split($0, f, "\t"); ordinary[f[1]] = replaced(f[2], on, "@TREE@"); next }
  {
    split($0, f, "\t"); n = f[1]; name = f[2]; text = f[3]
    # A test program that was not built is no test of what differs.
    if (name ~ /_NOT_BUILT$/) next
    pick = !(name in ordinary) || ordinary[name] != replaced(text, off, "@TREE@")
    words = text; gsub(/["=\x1f]/, " ", words)
    for (i = split(words, w, " "); !pick && i > 0; --i) pick = w[i] in output
    if (pick) list = list "," n
  }
  END { if (list != "") print "0,0,0" list }' "$scratch/targets" "$scratch/on_tests" "$scratch/off_tests"
