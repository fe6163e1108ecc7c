#!/usr/bin/env bash
# A range of random programs through csmith_seed.sh, several at a time,
# and the table of what they gave.
#
#   csmith_range.sh BUILD FIRST LAST [JOBS [WORK]]
#
# BUILD is the build tree; JOBS the seeds run at once (default: half the
# processors); WORK keeps each seed's files (default: a temporary folder,
# removed at the end, except the seeds that did not agree). The table
# counts the seeds run, agreed (both oracles), agreed with the suite
# itself only, differed, beyond the instruction limit on both compilers'
# runs and larger than every memory model; each difference is listed
# with what it was and, when reduced.txt names one, its reduced case in
# the end-to-end suite. Ends 0 when no seed differed.
set -u
build=$(cd "$1" && pwd) first=$2 last=$3
jobs=${4:-$(( ($(nproc) + 1) / 2 ))}
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ge 5 ]; then
  work=$5
  mkdir -p "$work" && work=$(cd "$work" && pwd) || exit 1
  keep=1
else
  work=$(mktemp -d "${TMPDIR:-/tmp}/csmith_range.XXXXXX") || exit 1
  keep=
fi
results=$work/results.txt
: > "$results"

seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c '
  line=$("$1/csmith_seed.sh" "$2" "$3" "$4/seed_$3")
  status=$?
  echo "$line" >> "$4/results.txt"
  # Only the seeds that need a look keep their files.
  [ "$status" = 1 ] || [ -n "$5" ] || rm -rf "$4/seed_$3"
' _ "$here" "$build" {} "$work" "$keep"

sort -n -o "$results" "$results"
count() { awk -v k="$1" '$2 == k' "$results" | wc -l; }
run=$(wc -l < "$results")
echo "seeds $first-$last"
printf '%-10s %-8s %-8s %-9s %-8s %-8s\n' run agreed itself differed limit large
printf '%-10s %-8s %-8s %-9s %-8s %-8s\n' "$run" "$(count agreed)" "$(count itself)" "$(count differed)" \
  "$(count limit)" "$(count large)"
differed=$(count differed)
if [ "$differed" != 0 ]; then
  echo
  echo "differences:"
  awk '$2 == "differed"' "$results" | while read -r seed _ what; do
    reduced=$(awk -v s="$seed" '$1 == s { $1 = ""; print substr($0, 2) }' "$here/reduced.txt" 2> /dev/null)
    echo "  $seed: $what"
    [ -n "$reduced" ] && echo "      reduced: $reduced"
  done
fi
for kind in itself limit large; do
  [ "$(count "$kind")" = 0 ] && continue
  echo
  echo "$kind: $(awk -v k="$kind" '$2 == k { printf "%s ", $1 }' "$results")"
done
if [ -n "$keep" ] || [ "$differed" != 0 ]; then
  echo "results: $results"
else
  rm -rf "$work"
fi
[ "$differed" = 0 ]
