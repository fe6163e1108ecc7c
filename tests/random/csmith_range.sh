#!/usr/bin/env bash
# A range of random programs through csmith_seed.sh, several at a time,
# and the table of what they gave.
#
#   csmith_range.sh [-limit N] [-avr-seconds S] BUILD FIRST LAST [JOBS [WORK]]
#   csmith_range.sh [-limit N] [-avr-seconds S] -seeds FILE BUILD [JOBS [WORK]]
#
# -seeds runs the seeds FILE lists (one a line: a table's seeds that did
# not agree, say) in place of a range.
# -limit is the instructions a run may take on the suite's simulators
# (default 100000000), -avr-seconds the seconds on the oracle's
# simulator (default 60): a program that passes both is counted beyond
# the limit, and larger ones tell a long run from one that never ends.
# BUILD is the build tree; JOBS the seeds run at once (default: half the
# processors); WORK keeps each seed's files (default: a temporary folder,
# removed at the end, except the seeds that did not agree). The table
# counts the seeds run, agreed (both oracles), agreed with the suite
# itself only, differed, beyond the instruction limit on both compilers'
# runs and larger than every memory model; each difference is listed
# with what it was and, when reduced.txt names one, its reduced case in
# the end-to-end suite. Ends 0 when no seed differed.
set -u
while [ $# -gt 0 ]; do
  case $1 in
    -limit) export CSMITH_LIMIT=$2; shift 2 ;;
    -avr-seconds) export CSMITH_AVR_SECONDS=$2; shift 2 ;;
    -seeds) seed_file=$2; shift 2 ;;
    *) break ;;
  esac
done
if [ -n "${seed_file:-}" ] && [ $# -ge 1 ]; then
  [ -r "$seed_file" ] || { echo "csmith_range.sh: cannot read $seed_file" >&2; exit 2; }
  seeds=$(grep -oE '^[0-9]+' "$seed_file") || { echo "csmith_range.sh: no seed in $seed_file" >&2; exit 2; }
  build=$1
  shift
  first=$(echo "$seeds" | head -1) last=$(echo "$seeds" | tail -1)
  what="seeds of $seed_file ($first-$last)"
elif [ $# -ge 3 ]; then
  build=$1 first=$2 last=$3
  shift 3
  seeds=$(seq "$first" "$last")
  what="seeds $first-$last"
else
  echo "usage: csmith_range.sh [-limit N] [-avr-seconds S] BUILD FIRST LAST [JOBS [WORK]]" >&2
  echo "       csmith_range.sh [-limit N] [-avr-seconds S] -seeds FILE BUILD [JOBS [WORK]]" >&2
  exit 2
fi
build=$(cd "$build" && pwd) || exit 2
jobs=${1:-$(( ($(nproc) + 1) / 2 ))}
here=$(cd "$(dirname "$0")" && pwd)
if [ $# -ge 2 ]; then
  work=$2
  mkdir -p "$work" && work=$(cd "$work" && pwd) || exit 1
  keep=1
else
  work=$(mktemp -d "${TMPDIR:-/tmp}/csmith_range.XXXXXX") || exit 1
  keep=
fi
results=$work/results.txt
: > "$results"

echo "$seeds" | xargs -P "$jobs" -I{} bash -c '
  line=$("$1/csmith_seed.sh" "$2" "$3" "$4/seed_$3")
  status=$?
  echo "$line" >> "$4/results.txt"
  # Only the seeds that need a look keep their files.
  [ "$status" = 1 ] || [ -n "$5" ] || rm -rf "$4/seed_$3"
' _ "$here" "$build" {} "$work" "$keep"

sort -n -o "$results" "$results"
count() { awk -v k="$1" '$2 == k' "$results" | wc -l; }
run=$(wc -l < "$results")
echo "$what"
printf '%-10s %-8s %-8s %-9s %-8s %-8s\n' run agreed itself differed limit large
printf '%-10s %-8s %-8s %-9s %-8s %-8s\n' "$run" "$(count agreed)" "$(count itself)" "$(count differed)" \
  "$(count limit)" "$(count large)"
large_oracle=$(awk '$2 == "agreed" && /64 KB of RAM/' "$results" | wc -l)
[ "$large_oracle" = 0 ] || echo "(agreed with the oracle on 64 KB of RAM: $large_oracle)"
packed=$(awk '$2 == "agreed" && /packed members/' "$results" | wc -l)
[ "$packed" = 0 ] || echo "(agreed with the oracle once the suite packs structure members: $packed)"
never=$(awk '$2 == "limit" && /never ends/' "$results" | wc -l)
[ "$never" = 0 ] || echo "(beyond the limit, and the oracle's state repeats: they never end: $never)"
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
