#!/usr/bin/env bash
# Runs every command of the `sh` examples of a Markdown file, as a user
# would type them, in a copy of the example projects beside the tool root:
# each must end with exit code 0, or with the code a trailing "# exit N"
# gives. The lines of one file run in one shell, in order, so that an
# example may use what an earlier one made.
#
#   commands_test.sh BUILD_DIR SOURCE_DIR FILE START
#
# START is the folder the file's examples begin in: "." for the top of
# the tree, "examples" for the example project's folder.
set -u
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
file=$3
start=$4
scratch=$(mktemp -d "${TMPDIR:-/tmp}/commands.XXXXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/examples/c"
cp "$source/examples/Makefile" "$source"/examples/*.asm "$scratch/examples/"
cp "$source"/examples/c/* "$scratch/examples/c/"
ln -s "$build" "$scratch/build"

script=$scratch/.commands
{
  echo "fail=0; count=0; out=$scratch/.out"
  echo "cd \"$scratch/$start\" || exit 1"
  awk '
    /^```sh$/ { inside = 1; next }
    /^```/ { inside = 0; next }
    inside && !/^[ \t]*(#|$)/ {
      want = 0
      line = $0
      if (match(line, /[ \t]+# exit [0-9]+$/)) {
        want = substr(line, RSTART, RLENGTH); sub(/.*exit /, "", want)
        line = substr(line, 1, RSTART - 1)
      }
      quoted = line; gsub(/\047/, "\047\\\047\047", quoted)
      printf "count=$((count + 1)); { %s\n} > \"$out\" 2>&1; code=$?\n", line
      printf "if [ \"$code\" != %s ]; then echo \"exit $code, expected %s: \"\047%s\047; head -20 \"$out\"; fail=1; fi\n", want, want, quoted
    }' "$file"
  echo '[ "$count" -gt 0 ] || { echo "no sh examples found"; fail=1; }'
  echo 'exit $fail'
} > "$script"
bash "$script"
