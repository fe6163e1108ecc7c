#!/usr/bin/env bash
# One run of tests/whole_programs.sh: a GoogleTest program with all its
# cases in the order a seed shuffles them to (seed 0: the order they are
# declared in), with a home and settings of its own and the temporary
# folder given, started in a folder it may not write in: as the user /,
# as root a folder of the run's own (root may write there, and what it
# leaves there fails the run).
#
#   whole_program_run.sh WAY SEED PROGRAM TEMPORARY_FOLDER RUNS_FOLDER
#
# WAY is how the program runs: "self" as the caller, "user" as the unused
# user and group 65534 without supplementary groups, "bypassless" as root
# without the capabilities by which root passes over permissions. Exit 0
# when every case passed (or skipped) and the folder it started in is as
# it was.
set -u
way=$1 seed=$2 program=$3 tmp=$4 runs=$5
name=$(basename "$program")
limit=${WHOLE_PROGRAM_TIMEOUT:-600}
run=$(mktemp -d "$runs/$name.XXXXXX") || exit 2
trap 'chmod -R u+w "$run" 2> /dev/null; rm -rf "$run"' EXIT
home=$run/home start=$run/start
mkdir -p "$home/config" "$start"
as=()
case $way in
  self | root) ;;
  user)
    as=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    chown -R 65534:65534 "$home"
    ;;
  bypassless) as=(setpriv --bounding-set=-dac_override,-dac_read_search,-fowner) ;;
  *)
    echo "whole_program_run.sh: no way $way" >&2
    exit 2
    ;;
esac
# The runtime folder is the home, which must be the user's alone.
chmod 700 "$home"
chmod 755 "$run"
chmod 555 "$start"
[ "$way" != user ] || start=/
out=$run/output
order=(--gtest_shuffle --gtest_random_seed="$seed")
what="$way, seed $seed"
if [ "$seed" = 0 ]; then
  order=()
  what="$way, in the declared order"
fi
(cd "$start" && exec ${as[@]+"${as[@]}"} env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home" \
  TMPDIR="$tmp" timeout -k 10 "$limit" "$program" ${order[@]+"${order[@]}"} --gtest_color=no) \
  > "$out" 2>&1
code=$?
status=0
if [ "$code" != 0 ] || ! grep -q '^\[  PASSED  \] [0-9]* tests\?\.$' "$out" || grep -q '^\[  FAILED  \]' "$out"; then
  status=1
  # The output of each failed case, then the program's end.
  awk '/^\[ RUN      \] / { block = "" }
       { block = block $0 "\n" }
       /^\[  FAILED  \] .* \([0-9]+ ms\)$/ { printf "%s", block; block = "" }' "$out"
  tail -n 12 "$out"
  if [ "$code" = 124 ]; then
    echo "$name ($what) did not end within $limit s"
  else
    echo "$name ($what) failed (exit $code)"
  fi
fi
left=""
[ "$start" = / ] || left=$(ls -A "$start")
if [ -n "$left" ]; then
  status=1
  echo "$name ($what) left in the folder it started in: ${left//$'\n'/ }"
fi
[ "$status" = 0 ] || echo "again:${as[*]+ ${as[*]}} $program${order[*]+ ${order[*]}}"
exit "$status"
