#!/usr/bin/env bash
# ramview on a RAM-checker log that is no file (a device, a FIFO, a
# folder, 100 MB): refused at once with its message, nothing written.
#
#   unfit_files.sh RAMVIEW SOURCE_DIR
set -u
ramview=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/ramview_unfit.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail=0
. "$src/tests/unfit_files.sh"
unfit_desktop "$work"
unset LUMLANG
mkdir "$work/d"
: > "$work/d/a.log"
unfit log "$work/d/a.log" 70 "unanswered message box: Can't open file." "$ramview" a.log
exit $fail
