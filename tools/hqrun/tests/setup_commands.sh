#!/usr/bin/env bash
# The set-up commands through the real modules in a program without a
# desktop: the project tree's "Change settings..." sent by its number is
# the page's command (where the module has the page's view, which makes
# the page); Start debugging on a new project, whose set-up file is not
# made yet, has the console answer the set-up wizard (Cancel): the run
# ends cleanly and leaves no empty set-up file.
#
#   setup_commands.sh HQRUN PRJRUN GUI (GUI: ON when the views are built)
set -u
hqrun=$1 prjrun=$2 gui=${3:-OFF}
work=$(mktemp -d "${TMPDIR:-/tmp}/hqsetup.XXXXXX")
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)
export XDG_CONFIG_HOME="$work/cfg"
unset LUMLANG
fail=0
mkdir -p "$work/p" && cd "$work/p" || exit 1
"$prjrun" new app.prj --chip KQ51242 > new.out 2>&1 || { echo "prjrun new: status $?"; cat new.out; exit 1; }
[ -e Debug/app.sup ] && { echo "the new project made its set-up file"; exit 1; }

"$hqrun" --answer no --cmd 37055 app.wsp > change.out 2>&1 || { echo "hqrun 37055: status $?"; cat change.out; fail=1; }
if [ "$gui" = ON ]; then
  grep -aqx 'command 37055: run' change.out || { echo "the tree's command was not taken"; cat change.out; fail=1; }
fi

"$hqrun" --answer no --cmd 35573 app.wsp > start.out 2>&1 || { echo "hqrun 35573: status $?"; cat start.out; fail=1; }
grep -aqx 'closed' start.out || { echo "the run did not end cleanly"; cat start.out; fail=1; }
[ -e Debug/app.sup ] && { echo "the cancelled wizard left a set-up file"; ls -l Debug/app.sup; fail=1; }
[ "$fail" = 0 ] && echo "set-up commands passed"
exit "$fail"
