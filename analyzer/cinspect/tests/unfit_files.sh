#!/usr/bin/env bash
# CINSPECT on an analysis project that is no file (a device, a FIFO, a
# folder, 100 MB): refused at once with its message, nothing written.
#
#   unfit_files.sh CINSPECT SOURCE_DIR
set -u
cinspect=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/cinspect_unfit.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail=0
. "$src/tests/unfit_files.sh"
unfit_desktop "$work"
unset LUMLANG
mkdir "$work/d"
: > "$work/d/a.anp"
unfit "analysis project" "$work/d/a.anp" 70 \
  "unanswered message box: $work/d/a.anp cannot be read as an analysis project." "$cinspect" a.anp
exit $fail
