#!/usr/bin/env bash
# jobs.sh: a signal reaches a job of the script while it runs, and never a
# pid that is not one of its running jobs (an ended job's, or another
# program's, as an ended job's pid soon is on a busy machine).
set -u
. "$(dirname "$0")/jobs.sh" || exit 2
work=$(mktemp -d "${TMPDIR:-/tmp}/jobs_test.XXXXXX") || exit 2
other= stranger=
# The other process is ended by its pid only while its parent, a job of
# this shell that waits for it, runs: its pid is its own till then.
on_exit 'running_job "$other" && [ -n "$stranger" ] && kill -KILL "$stranger" 2> /dev/null; end_job "$other"; rm -rf "$work"'
fail=0
bad() { echo "$*"; fail=1; }

sleep 30 &
running=$!
# A job signalled before it runs its program ends by the shell's own way
# (on_exit keeps the script's trap out of it): the test's signal goes to
# sleep itself.
for _ in $(seq 1200); do
  [ "$(readlink "/proc/$running/exe" 2> /dev/null)" = "$(readlink "/proc/$$/exe")" ] || break
  sleep 0.05
done
running_job "$running" || bad "a running job is not seen running"
signal_job TERM "$running" || bad "a running job was not signalled"
wait "$running"
[ $? = 143 ] || bad "the running job did not end by the signal"

sleep 0.05 &
ended=$!
wait_job_end "$ended" 100 || bad "wait_job_end: a job of 50 ms did not end within 5 s"
! running_job "$ended" || bad "an ended job is seen running"
! signal_job TERM "$ended" || bad "an ended job's pid was signalled"

# Jobs signalled at once, in the moment after their start: the script's
# work is still there (a plain EXIT trap is run by such a job, bash's copy
# of the script, and removes it).
{
  for _ in $(seq 20); do
    sleep 30 &
    kill -TERM $! 2> /dev/null
    wait $!
  done
} 2> /dev/null
[ -d "$work" ] || { echo "a job signalled at its start ran the script's EXIT trap"; exit 1; }

# Another program's process, here a child of a job (no job of this shell):
# the stand-in for a process given an ended job's pid.
M513_JOBS_TEST=$work bash -c 'sleep 30 & echo $! > "$1"; wait' sh "$work/stranger" 2> /dev/null &
other=$!
# (Up to a minute: on a loaded machine a new shell may take seconds to
# start its child.)
for _ in $(seq 1200); do [ -s "$work/stranger" ] && break; sleep 0.05; done
stranger=$(cat "$work/stranger" 2> /dev/null)
[ -n "$stranger" ] || { echo "the other process did not start within a minute"; exit 1; }
! signal_job TERM "$stranger" || bad "a process that is no job of the shell was signalled"
[ -d "/proc/$stranger" ] || bad "the other process was ended"
marked=$(marked_processes "M513_JOBS_TEST=$work" | sort -n | tr '\n' ' ')
[ "$marked" = "$(printf '%s\n' "$other" "$stranger" | sort -n | tr '\n' ' ')" ] ||
  bad "marked_processes: '$marked', not the job and its child ($other $stranger)"
kill -KILL "$stranger"
stranger=
end_job "$other"
other=
[ -z "$(marked_processes "M513_JOBS_TEST=$work")" ] || bad "marked_processes names ended processes"
exit $fail
