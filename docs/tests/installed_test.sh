#!/usr/bin/env bash
# The documentation against an installed tree: every installed program,
# run alone and with -help, does what the guide's table under "Alone and
# with -help" says, and the README names every program installed and
# every module installed beside them.
#
#   installed_test.sh GUIDE README BUILD_DIR GUI
#
# A row of the table names its programs in backquotes in its first cell,
# then says what each does alone and with -help. Of a cell, the test holds
# the program to:
#   exit N                 its exit status (the last such words of the
#                          cell outside parentheses and quoted texts);
#   "TEXT"                 a text its output holds;
#   prints nothing         an empty output;
#   the same               the output of the run alone;
#   usage and options      at least five options named in its output.
# A row whose program "opens its window" alone is a desktop program's:
# it is not run on a display, but without one, where Qt refuses it before
# it reads its arguments.
# Every program runs with a time box, its standard input empty, in a
# scratch folder with a home, settings and run-time folder of its own (so
# that no running IDE answers hqdde).
set -u
guide=$1
readme=$2
build=$(cd "$3" && pwd)
gui=$4
box=20
scratch=$(mktemp -d "${TMPDIR:-/tmp}/installed.XXXXXXXX")
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/prefix
# The default component's own manifest, so that an install of the whole
# tree by another test at the same time writes another file.
cmake --install "$build" --component Unspecified --prefix "$prefix" > "$scratch/install.out" 2>&1 ||
  { echo "the install failed"; cat "$scratch/install.out"; exit 1; }
fail=0

# Row by row: GUI<TAB>NAMES<TAB>ALONE<TAB>HELP, the names blank-separated,
# GUI 1 for a row of programs built with the GUI alone (a desktop
# program's, or one whose first cell says "with the GUI").
rows=$(awk '
  /^#+ / { inside = ($0 ~ /^#+ Alone and with -help$/); next }
  inside && /^\| `/ {
    line = $0
    gsub(/\\\|/, "\001", line)
    split(line, cell, "|")
    names = ""
    first = cell[2]
    while (match(first, /`[^`]+`/)) {
      names = names " " substr(first, RSTART + 1, RLENGTH - 2)
      first = substr(first, RSTART + RLENGTH)
    }
    gsub(/\001/, "|", cell[3]); gsub(/\001/, "|", cell[4])
    only_gui = (cell[2] ~ /with the GUI/ || cell[3] ~ /opens its window/) ? 1 : 0
    print only_gui "\t" substr(names, 2) "\t" cell[3] "\t" cell[4]
  }' "$guide")
[ -n "$rows" ] || { echo "the guide's table of programs alone and with -help was not found"; exit 1; }

mkdir -p "$scratch/home/cfg" "$scratch/run" "$scratch/tmp" "$scratch/cwd"
chmod 700 "$scratch/run"
out=$scratch/out
# run PROGRAM [ARG]: the run's output in $out.alone or $out.help, its
# status in $status.
run() {
  local program=$1 file=$out.alone
  shift
  [ $# -gt 0 ] && file=$out.help
  local pass=()
  for v in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do [ -n "${!v:-}" ] && pass+=("$v=${!v}"); done
  (cd "$scratch/cwd" && ulimit -c 0 &&
    timeout "$box" env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/cfg" \
      XDG_RUNTIME_DIR="$scratch/run" TMPDIR="$scratch/tmp" "${pass[@]}" "$prefix/bin/$program" "$@" \
      < /dev/null > "$file" 2>&1) 2> /dev/null
  status=$?
}

# check PROGRAM WHICH CELL DESKTOP: the run of $out.WHICH against the
# cell; DESKTOP 1 for a desktop program's.
check() {
  local program=$1 which=$2 cell=$3 desktop=$4 file=$out.$2 what="$1 ${2/help/-help}"
  [ "$which" = alone ] && what="$1 alone"
  if [ "$status" = 124 ]; then
    echo "FAIL: $what did not end within $box s"
    fail=1
    return
  fi
  if [ "$desktop" = 1 ]; then
    grep -q 'could not connect to display' "$file" ||
      { echo "FAIL: $what, said to open a window, ran without a display:"; head -5 "$file"; fail=1; }
    return
  fi
  local text bare want
  # The quoted texts, then the cell without them and without its notes.
  bare=$cell
  while [[ "$bare" =~ \"([^\"]*)\" ]]; do
    text=${BASH_REMATCH[1]}
    grep -qF -- "$text" "$file" || { echo "FAIL: $what does not print \"$text\":"; head -5 "$file"; fail=1; }
    bare=${bare/"\"$text\""/}
  done
  bare=$(sed -E 's/\([^)]*\)//g' <<< "$bare")
  want=$(grep -oE 'exit [0-9]+' <<< "$bare" | tail -1 | cut -d' ' -f2)
  if [ -z "$want" ]; then
    echo "FAIL: the guide's cell for $what gives no exit status"
    fail=1
  elif [ "$status" != "$want" ]; then
    echo "FAIL: $what ends with $status, the guide says $want:"
    head -5 "$file"
    fail=1
  fi
  if [[ "$bare" == *"prints nothing"* ]] && [ -s "$file" ]; then
    echo "FAIL: $what prints:"
    head -5 "$file"
    fail=1
  fi
  if [[ "$bare" == *"the same"* ]] && ! cmp -s "$out.alone" "$file"; then
    echo "FAIL: $what does not print what it prints alone:"
    diff "$out.alone" "$file" | head -5
    fail=1
  fi
  if [[ "$bare" == *"usage and options"* ]] && [ "$(grep -oE '(^|[[:space:][])--?[A-Za-z@][A-Za-z0-9_@]*' "$file" |
    sed -E 's/^[[:space:][]//' | sort -u | wc -l)" -lt 5 ]; then
    echo "FAIL: $what prints no options:"
    head -5 "$file"
    fail=1
  fi
}

declare -A row_alone row_help
while IFS=$'\t' read -r only_gui names alone help; do
  for name in $names; do
    row_alone[$name]=$alone
    row_help[$name]=$help
    if [ ! -e "$prefix/bin/$name" ]; then
      [ "$only_gui" = 1 ] && [ "$gui" != 1 ] && continue
      echo "FAIL: the guide's table names $name, which is not installed"
      fail=1
    fi
  done
done <<< "$rows"

count=0
for path in "$prefix"/bin/*; do
  program=${path##*/}
  case $program in *.so) continue ;; esac
  [ -x "$path" ] || continue
  if [ -z "${row_alone[$program]+set}" ]; then
    echo "FAIL: $program is installed, and the guide's table does not say what it does alone and with -help"
    fail=1
    continue
  fi
  count=$((count + 1))
  desktop=0
  [[ "${row_alone[$program]}" == *"opens its window"* ]] && desktop=1
  run "$program"
  check "$program" alone "${row_alone[$program]}" "$desktop"
  run "$program" -help
  check "$program" help "${row_help[$program]}" "$desktop"
done

# The README's section of programs names every program installed and
# every shared object of bin/ but the libraries the programs link.
section=$(awk '/^## /{ inside = ($0 == "## The programs") } inside' "$readme")
for path in "$prefix"/bin/*; do
  program=${path##*/}
  case $program in *.so) continue ;; esac
  [ -x "$path" ] || continue
  grep -qF -- "\`$program\`" <<< "$section" ||
    { echo "FAIL: the README does not name the installed program $program"; fail=1; }
done
modules=$(grep -o '`[A-Za-z0-9_]*\.so`' <<< "$section" | tr -d '`')
for path in "$prefix"/bin/*.so; do
  module=${path##*/}
  case $module in lib*) continue ;; esac
  grep -qxF -- "$module" <<< "$modules" ||
    { echo "FAIL: the README does not name the installed module $module"; fail=1; }
done

[ "$fail" = 0 ] && echo "passed: $count programs, each alone and with -help"
exit "$fail"
