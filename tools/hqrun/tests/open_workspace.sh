#!/usr/bin/env bash
# Open Workspace on the real modules beside the program: the manager's
# file dialog with its title and filter in the IDE's language, the chosen
# workspace opened, and the next dialog starting in its folder.
#
#   open_workspace.sh HQRUN PRJRUN
set -u
hqrun=$1 prjrun=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/hqopen.XXXXXX")
trap 'rm -rf "$work"' EXIT
work=$(cd "$work" && pwd -P)
export XDG_CONFIG_HOME="$work/cfg"
unset LUMLANG
fail=0
expect() {  # expect FILE LINE: the output holds the line
  grep -aqxF -- "$2" "$1" || { echo "missing: $2"; cat "$1"; fail=1; }
}
mkdir -p "$work/p" && cd "$work/p" || exit 1
"$prjrun" new app.prj --chip KQ51242 > new.out 2>&1 || { echo "prjrun new: status $?"; cat new.out; exit 1; }
cd "$work" || exit 1
filter='Workspace files (*.wsp)|*.wsp|Project files (*.prj)|*.prj|All (*.*)|*.*||'
"$hqrun" --file "$work/p/app.wsp" --cmd 33008 > open.out 2>&1 || { echo "hqrun: status $?"; cat open.out; fail=1; }
expect open.out "file dialog: Open Workspace | $filter | "
grep -aq '^title: .* - app$' open.out || { echo "the workspace was not opened"; cat open.out; fail=1; }
# The next one starts where the last was chosen; cancelled, nothing opens.
LUMLANG=SJIS "$hqrun" --cmd 33008 > again.out 2>&1 || { echo "hqrun again: status $?"; fail=1; }
# "ﾜｰｸｽﾍﾟｰｽを開く" and its filter in Shift-JIS.
title=$(printf '\xdc\xb0\xb8\xbd\xcd\xdf\xb0\xbd\x82\xf0\x8a\x4a\x82\xad')
files=$(printf '\xdc\xb0\xb8\xbd\xcd\xdf\xb0\xbd\xcc\xa7\xb2\xd9')
grep -aqF "file dialog: $title | $files(*.wsp)|*.wsp|" again.out || { echo "no Japanese dialog"; cat again.out; fail=1; }
grep -aq "| $work/p/\$" again.out || { echo "the dialog did not start in the workspace's folder"; cat again.out; fail=1; }
grep -aq '^title: .* - app$' again.out && { echo "a cancelled dialog opened a workspace"; fail=1; }
[ "$fail" = 0 ] && echo "open workspace passed"
exit "$fail"
