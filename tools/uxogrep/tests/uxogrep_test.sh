#!/bin/sh
# uxogrep from a shell: the three engines give the IDE's lines and the
# summary, messages go to standard error, and the exit tells what happened.
set -u
grep_tool=$1
dir=$(mktemp -d "${TMPDIR:-/tmp}/uxogrepXXXXXX")
trap 'rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$dir/t/sub"
printf 'int main;\nprint\n' > "$dir/t/a.c"
printf 'x\nINT y;\n' > "$dir/t/sub/b.h"
printf 'int\n' > "$dir/t/skip.txt"

for engine in chunked whole scan; do
  out=$("$grep_tool" --word --engine $engine int "$dir/t" '*.c;*.h') || fail "$engine exit $?"
  expected="$dir/t/a.c(1) : int main;
$dir/t/sub/b.h(2) : INT y;"
  case "$out" in
    "$expected"*) ;;
    *) fail "$engine printed: $out" ;;
  esac
  echo "$out" | tail -n 1 | grep -q '2 lines containing the string <int> were found.' || fail "$engine summary: $out"
done

out=$("$grep_tool" --case int "$dir/t" '*.c;*.h') || fail "case exit"
[ "$(echo "$out" | grep -c ' : ')" = 2 ] || fail "--case found: $out"   # int main and print
"$grep_tool" --case nothing "$dir/t" '*.c' > /dev/null || fail "no hit is still exit 0"
"$grep_tool" --result "$dir/r.txt" int "$dir/t" '*.c' > /dev/null || fail "result exit"
grep -q '^.*a.c(1) : int main;' "$dir/r.txt" || fail "result file kept"
"$grep_tool" --max-size 5 int "$dir/t" '*.c' | grep -q ' : ' && fail "a.c is above 5 bytes"

"$grep_tool" int "$dir/none" '*.c' > /dev/null 2> "$dir/err"
[ $? = 1 ] || fail "a missing folder exits 1"
grep -q 'could not start' "$dir/err" || fail "its message"
for bad in "--engine fast" "--max-size -1" "--bogus" ""; do
  # shellcheck disable=SC2086
  "$grep_tool" $bad int "$dir/t" > /dev/null 2>&1
  [ $? = 2 ] || fail "bad option '$bad' exits 2"
done
echo PASS
