#!/usr/bin/env bash
# Runs one end-to-end case of a tool and compares what it did with what the
# case expects.
#
#   run_case.sh TOOL CASE_DIR
#
# A case is a folder:
#   args      the tool's arguments, one a line (empty file: none); @WORK@
#             stands for the run's folder, @ROOT@ for the tool root
#   env       optional NAME=VALUE lines added to a clean environment;
#             @WORK@ stands for the run's folder, @ROOT@ for the tool root
#   files/    optional inputs, copied into the run's folder first
#   stdout    the expected standard output (exact), or
#   stdout.re the same as extended regular expressions, one a line, for
#             output that holds times
#   exit      the expected exit code
#   expect/   optional files that must exist afterwards with this content
#   absent    optional names or glob patterns of files that must not exist
#             afterwards
#   dumps     optional names of object modules the run writes, one a line:
#             each is printed by the build's omfdump into NAME.dump (which
#             expect/ can then hold); a module whose frames are bad fails
#   filter    optional sed -E script applied to standard output and to the
#             outputs named in expect/ before they are compared, for names
#             the run makes up (work files); @WORK@ stands for the run's
#             folder
# The tool runs in a fresh folder with TMP pointing into it. With
# M513_RECORD=1 the case's stdout, exit and the files already in expect/
# are rewritten from the run, for making a new case (read what it recorded
# before committing it).
set -u
tool=$1
case_dir=$2
root=$(cd "$(dirname "$tool")/.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

[ -d "$case_dir/files" ] && cp -R "$case_dir/files/." "$work/"
mkdir -p "$work/.tmp"

envs=(PATH="$PATH" HOME="$work" TMP="$work/.tmp" TZ=UTC)
if [ -f "$case_dir/env" ]; then
  while IFS= read -r line || [ -n "$line" ]; do
    [ -z "$line" ] && continue
    line=${line//@WORK@/$work}
    line=${line//@ROOT@/$root}
    envs+=("$line")
  done < "$case_dir/env"
fi

args=()
while IFS= read -r line || [ -n "$line" ]; do
  line=${line//@WORK@/$work}
  args+=("${line//@ROOT@/$root}")
done < "$case_dir/args"

(cd "$work" && env -i "${envs[@]}" "$tool" "${args[@]}" > "$work/.stdout" 2> "$work/.stderr" < /dev/null)
code=$?

dump_fail=0
if [ -f "$case_dir/dumps" ]; then
  while IFS= read -r name || [ -n "$name" ]; do
    [ -z "$name" ] && continue
    [ -f "$work/$name" ] || continue
    if ! "$root/tests/omfdump" "$work/$name" > "$work/$name.dump" 2>&1; then
      echo "omfdump found bad frames in $name"
      dump_fail=1
    fi
  done < "$case_dir/dumps"
fi

# Outputs are compared after the case's filter, when it has one.
filtered() {
  if [ -f "$case_dir/filter" ]; then
    sed -E -f <(sed "s#@WORK@#$work#g" "$case_dir/filter") "$1"
  else
    cat "$1"
  fi
}

if [ -n "${M513_RECORD-}" ]; then
  [ -f "$case_dir/stdout.re" ] || filtered "$work/.stdout" > "$case_dir/stdout"
  echo "$code" > "$case_dir/exit"
  if [ -d "$case_dir/expect" ]; then
    while IFS= read -r f; do
      rel=${f#"$case_dir/expect/"}
      [ -f "$work/$rel" ] && filtered "$work/$rel" > "$f"
    done < <(find "$case_dir/expect" -type f | sort)
  fi
fi

filtered "$work/.stdout" > "$work/.stdout.filtered"

fail=$dump_fail
want_code=$(cat "$case_dir/exit")
if [ "$code" != "$want_code" ]; then
  echo "exit code $code, expected $want_code"
  fail=1
fi
if [ -f "$case_dir/stdout.re" ]; then
  mapfile -t want < "$case_dir/stdout.re"
  mapfile -t got < "$work/.stdout.filtered"
  if [ "${#want[@]}" != "${#got[@]}" ]; then
    echo "standard output has ${#got[@]} lines, expected ${#want[@]}"
    fail=1
  fi
  for i in "${!want[@]}"; do
    if ! [[ "${got[$i]-}" =~ ^${want[$i]}$ ]]; then
      echo "line $((i + 1)) '${got[$i]-}' does not match '${want[$i]}'"
      fail=1
    fi
  done
elif ! cmp -s "$work/.stdout.filtered" "$case_dir/stdout"; then
  echo "standard output differs:"
  diff "$case_dir/stdout" "$work/.stdout.filtered" | head -40
  fail=1
fi
if [ -d "$case_dir/expect" ]; then
  while IFS= read -r f; do
    rel=${f#"$case_dir/expect/"}
    if [ ! -f "$work/$rel" ]; then
      echo "missing output $rel"
      fail=1
    elif ! cmp -s "$f" <(filtered "$work/$rel"); then
      echo "output $rel differs:"
      diff "$f" <(filtered "$work/$rel") | head -40
      fail=1
    fi
  done < <(find "$case_dir/expect" -type f | sort)
fi
if [ -f "$case_dir/absent" ]; then
  while IFS= read -r f; do
    [ -z "$f" ] && continue
    if compgen -G "$work/$f" > /dev/null; then
      echo "unexpected output $f"
      fail=1
    fi
  done < "$case_dir/absent"
fi
if [ -s "$work/.stderr" ]; then
  echo "standard error:"
  head -20 "$work/.stderr"
fi
exit $fail
