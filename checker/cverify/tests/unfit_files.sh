#!/usr/bin/env bash
# cverify on a message file, a project and an IDE project that are no
# files (a device, a FIFO, a folder, 100 MB): each refused at once with its
# message, the real reason named, and nothing written.
#
#   unfit_files.sh CVERIFY SOURCE_DIR
set -u
cverify=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/cverify_unfit.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail=0
. "$src/tests/unfit_files.sh"
unfit_desktop "$work"
unset LUMLANG
# The first start's tips answered once; later starts show them again, so
# every run's script answers them first.
printf 'answer dialog 829 ok\nwait 5000\nquit\n' > "$M513_UI_SCRIPT"
mkdir "$work/d"
printf 'c.c;;W8001;t;/r\n' > "$work/d/m.cmg"
: > "$work/d/p.cpj"
: > "$work/d/i.prj"
unfit "message file" "$work/d/m.cmg" 70 "unanswered message box: The message file cannot be read." "$cverify" m.cmg
unfit project "$work/d/p.cpj" 70 "unanswered message box: p.cpj" "$cverify" p.cpj
unfit "IDE project" "$work/d/i.prj" 70 "unanswered message box: E4132W: The file cannot be read." "$cverify" i.prj
[ ! -e "$work/d/CHK" ] || { echo "a checker project was made for a refused IDE project"; fail=1; }
exit $fail
