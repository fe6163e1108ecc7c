# shellcheck shell=bash
# Signals to a script's own background jobs, sourced by the tests' scripts.
#
# A job's pid is only the job's while it runs: once the shell has taken its
# end, the pid is free, and on a busy machine (a make check wraps a pid_max
# of 32768 within seconds) another program, another test's or another
# user's, is soon given it. So a job is signalled only while the shell
# lists it as running (a job that has ended but whose end is not yet taken
# is a zombie: its pid is not given away, and the signal is lost).
#
#   running_job PID           true while PID is one of this shell's running jobs
#   signal_job SIGNAL PID...  SIGNAL to those of the PIDs still running
#   end_job PID...            SIGTERM to those still running, then their ends taken
#   wait_job_end PID TICKS    waits up to TICKS times 50 ms for PID to end
#   marked_processes ENTRY    the pids of the processes, not ended, whose
#                             environment holds ENTRY (NAME=VALUE): the
#                             descendants of a run given a mark of its own,
#                             which are no jobs of the shell
#   on_exit COMMANDS          the script's EXIT trap, run by the script's
#                             own shell only
#
# A job signalled in the moment after its start is still the shell's copy,
# not yet the program it runs: bash then runs the script's EXIT trap in it,
# which would remove the script's work while the script goes on. So the
# scripts that signal their jobs set their EXIT trap through on_exit.

running_job() {
  local p
  for p in $(jobs -pr); do [ "$p" = "$1" ] && return 0; done
  return 1
}

signal_job() {
  local sig=$1 p sent=1
  shift
  for p in "$@"; do
    [ -n "$p" ] && running_job "$p" && kill -"$sig" "$p" 2> /dev/null && sent=0
  done
  return $sent
}

end_job() {
  local p
  for p in "$@"; do
    [ -n "$p" ] || continue
    signal_job TERM "$p" || true
    wait "$p" 2> /dev/null || true
  done
  return 0
}

wait_job_end() {
  local _
  for _ in $(seq "$2"); do running_job "$1" || return 0; sleep 0.05; done
  ! running_job "$1"
}

marked_processes() {
  local f pid
  for f in $(grep -lzxF -e "$1" /proc/[0-9]*/environ 2> /dev/null); do
    pid=${f#/proc/}
    pid=${pid%/environ}
    [ "$(awk '{print $3}' "/proc/$pid/stat" 2> /dev/null)" = Z ] || echo "$pid"
  done
}

on_exit() {
  # shellcheck disable=SC2064  # the commands are the trap's, as given
  trap "if [ \"\$BASHPID\" = \"\$\$\" ]; then $1; fi" EXIT
}
