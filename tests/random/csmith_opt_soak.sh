#!/usr/bin/env bash
# Long runs of the optimised levels against -K0 on new random programs:
# csmith_opt.sh on each seed of a range, several at a time. The seeds
# whose optimised runs differ keep their program and both outputs in
# KEEP/seed_N; the seeds that fail at -K0 itself go to KEEP/k0_failures.txt
# with their failing step (the code generator's list, not this one's).
#
#   csmith_opt_soak.sh BUILD FIRST LAST [JOBS [KEEP]]
#
# JOBS defaults to half the processors, KEEP to csmith_opt_soak in the
# current folder. Prints the counts and the seeds that differed; ends 0
# when none did.
set -u
build=$(cd "$1" && pwd) first=$2 last=$3
jobs=${4:-$(( ($(nproc) + 1) / 2 ))}
keep=${5:-csmith_opt_soak}
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$keep" && keep=$(cd "$keep" && pwd) || exit 1
results=$keep/results.txt
: > "$results"
seq "$first" "$last" | xargs -P "$jobs" -I{} bash -c '
  "$1/csmith_opt.sh" "$2" "$3" "$4/seed_$3" > "$4/seed_$3.log" 2>&1
  status=$?
  head -1 "$4/seed_$3.log" >> "$4/results.txt"
  # Only a seed that differed keeps its files.
  if [ "$status" = 1 ]; then mv "$4/seed_$3.log" "$4/seed_$3/differences.txt"; else rm -rf "$4/seed_$3" "$4/seed_$3.log"; fi
' _ "$here" "$build" {} "$keep"
sort -n -o "$results" "$results"
awk '$2 == "k0"' "$results" > "$keep/k0_failures.txt"
count() { awk -v k="$1" '$2 == k' "$results" | wc -l; }
echo "seeds $first-$last: $(wc -l < "$results") run, $(count agreed) agreed, $(count differed) differed," \
  "$(count k0) failed at -K0 (k0_failures.txt), $(count limit) beyond the limit, $(count large) too large"
differed=$(count differed)
[ "$differed" = 0 ] && exit 0
echo "differed (programs and outputs in $keep/seed_N):"
awk '$2 == "differed" { print "  " $1 }' "$results"
exit 1
