#!/bin/sh
# The desktop programs' include rules, read off the sources:
#  - the project manager's folders stand in layers, ground first, and a
#    folder includes only its own layer and the ones below it;
#  - no two of the manager's folders include each other, however far
#    round;
#  - a model folder of the desktop programs includes no Qt header.
# A view is what the tree builds as one: a folder named qt or below one,
# the tests (the Qt Test programs among them), and what the build takes
# in only with the GUI (a file or folder named inside an
# if(M513_HAVE_GUI ...) block, and everything below such a folder).
#
#   manager_layers.sh SOURCE_DIR
# Prints one line per offence and fails when there is any.
set -u
root=${1:-.}
cd "$root" || exit 2

# The layers, ground first, are those of the table of the manager's
# folders in its reference page, in the table's order (a row of several
# folders stands for as many layers, in the row's order): the page and
# this check name the same layers in the same order. The dialogs stand
# above the engine and the source control; the module shell (with its
# bars' views) above everything.
doc=docs/reference/ide-manager.md
layers=$(awk '
  /^## / { inside = ($0 == "## Where the manager'"'"'s sources live"); next }
  inside && /^\| *`/ {
    cell = $0; sub(/^\| */, "", cell); sub(/ *\|.*/, "", cell)
    while (match(cell, /`[^`]*`/)) {
      folder = substr(cell, RSTART + 1, RLENGTH - 2); cell = substr(cell, RSTART + RLENGTH)
      sub(/^ide\/manager\//, "", folder); sub(/\/.*/, "", folder)
      print folder
    }
  }' "$doc" | tr '\n' ' ')
status=0
if [ -z "$layers" ]; then
  echo "$doc: no table of the manager's folders under \"## Where the manager's sources live\""
  exit 1
fi
# Every folder of the manager (but its tests) is a layer of the table, and
# every layer a folder.
for d in ide/manager/*/; do
  d=${d%/}
  d=${d#ide/manager/}
  [ "$d" = tests ] && continue
  case " $layers " in *" $d "*) ;; *) echo "ide/manager/$d: folder of no layer in the table of $doc"; status=1 ;; esac
done
for d in $layers; do
  [ -d "ide/manager/$d" ] || { echo "$doc: the layer $d is no folder of ide/manager"; status=1; }
done

manager_sources() {
  find ide/manager \( -name tests -o -name testing \) -prune -o \
    -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print | sort
}


# Layers and circles of the manager.
manager_sources | xargs grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"ide/manager/' /dev/null |
awk -v layers="$layers" '
function dir(path,   d) { d = path; sub(/\/[^\/]*$/, "", d); return d }
function top(folder,   t) { t = folder; sub(/^ide\/manager\//, "", t); sub(/\/.*/, "", t); return t }
function visit(v,   i, w, n, comp, line) {
  index_of[v] = low[v] = ++counter
  stack[++depth] = v; on_stack[v] = 1
  for (i = 1; i <= out_count[v]; i++) {
    w = out[v, i]
    if (!(w in index_of)) { visit(w); if (low[w] < low[v]) low[v] = low[w] }
    else if (on_stack[w] && index_of[w] < low[v]) low[v] = index_of[w]
  }
  if (low[v] == index_of[v]) {
    n = 0; line = ""
    do { w = stack[depth--]; on_stack[w] = 0; n++; line = w (line == "" ? "" : " ") line } while (w != v)
    if (n > 1) { print "circle between the manager folders: " line; found++ }
  }
}
BEGIN { n = split(layers, names, " "); for (i = 1; i <= n; i++) rank[names[i]] = i }
{
  file = $0; sub(/:.*/, "", file)
  rest = $0; sub(/^[^:]*:/, "", rest); lineno = rest; sub(/:.*/, "", lineno)
  target = rest; sub(/^[^"]*"/, "", target); sub(/".*/, "", target)
  from = dir(file); to = dir(target)
  # Circles are looked for between the top folders (the layers and the
  # dialogs): the sub-folders of a layer form one library.
  from = "ide/manager/" top(from); to = "ide/manager/" top(to)
  ft = top(from); tt = top(to)
  if (!(ft in rank)) { if (!(ft in told)) { print from ": folder of no manager layer (add it to the layers)"; told[ft]; found++ } ; next }
  if (!(tt in rank)) { if (!(tt in told)) { print to ": folder of no manager layer (add it to the layers)"; told[tt]; found++ } ; next }
  if (rank[tt] > rank[ft]) {
    print file ":" lineno ": the " ft " layer includes " target " of the higher " tt " layer"; found++
  }
  if (from != to && !((from, to) in edge)) {
    edge[from, to]; out[from, ++out_count[from]] = to; node[from]; node[to]
  }
}
END {
  for (v in node) if (!(v in index_of)) visit(v)
  exit found > 0
}' || status=1

# Qt includes in the model folders of the desktop programs.
desktop='ide analyzer/cinspect checker/cverify common/ui common/srcgui debugger/windows tools/dbgwin ramview'
{
  # What the build takes in only with the GUI, named by each CMakeLists.
  find . -name CMakeLists.txt -not -path './build*' -print | sort | xargs awk '
    FNR == 1 { here = FILENAME; sub(/^\.\//, "", here); sub(/\/?CMakeLists\.txt$/, "", here); depth = 0; gui = 0 }
    { line = $0; sub(/#.*/, "", line) }
    line ~ /^[[:space:]]*if[[:space:]]*\([[:space:]]*M513_HAVE_GUI([^A-Za-z_]|$)/ { if (depth == 0) gui = 1; depth++; next }
    line ~ /^[[:space:]]*if[[:space:]]*\(/ { if (depth > 0) depth++; next }
    line ~ /^[[:space:]]*endif[[:space:]]*\(/ { if (depth > 0 && --depth == 0) gui = 0; next }
    gui {
      n = split(line, words, /[[:space:]()]+/)
      for (i = 1; i <= n; i++) {
        w = words[i]
        if (w == "" || w ~ /^\$\{PROJECT_SOURCE_DIR\}/) continue
        if (w ~ /\$\{/) { sub(/\/?\$\{.*/, "", w); if (w == "") continue }
        print "gui " (here == "" ? "" : here "/") w
      }
    }'
  # The includes of Qt headers in the desktop folders.
  for d in $desktop; do
    [ -d "$d" ] || continue
    find "$d" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' \) -print
  done | sort | xargs grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<Q[A-Za-z]*(/[^>]*)?>' /dev/null |
    sed 's/^/qt /'
} | awk '
{ kind = $1; sub(/^[a-z]+ /, "") }
kind == "gui" { gui_only[$0]; next }
{
  file = $0; sub(/:.*/, "", file)
  if (file ~ /(^|\/)(qt|tests|testing)\//) next
  path = file; view = 0
  while (path != "") {
    if (path in gui_only) { view = 1; break }
    if (path !~ /\//) break
    sub(/\/[^\/]*$/, "", path)
  }
  if (view) next
  header = $0; sub(/^[^<]*</, "", header); sub(/>.*/, "", header)
  rest = $0; sub(/^[^:]*:/, "", rest); lineno = rest; sub(/:.*/, "", lineno)
  print file ":" lineno ": a model folder includes the Qt header <" header ">"; found++
}
END { exit found > 0 }' || status=1

exit $status
