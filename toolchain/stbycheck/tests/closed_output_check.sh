#!/usr/bin/env bash
# The check writing into a pipe nobody reads any more: the write fails and
# the check ends with 1, instead of dying of SIGPIPE. The pipe's reader is
# gone before the check starts, so every write meets it. BUILD is the tool
# root.
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkfifo "$work/pipe"
# Both ends open on 3 (which does not wait), the writing end on 4, then
# the reading end closed: 4 is a pipe without a reader.
exec 3<> "$work/pipe" 4> "$work/pipe" 3<&-
# As from a shell that ignores nothing, whatever this one was given.
trap - PIPE
"$build/bin/stbycheck" >&4
code=$?
exec 4>&-
if [ "$code" -ne 1 ]; then
  echo "stbycheck into a closed pipe: exit $code, expected 1"
  exit 1
fi
