#!/usr/bin/env bash
# The IDE (its model under hqrun) on a workspace, its settings store and
# the editor's settings file that are no files (a device, a FIFO, a
# folder, 100 MB): each refused at once with its message while the IDE
# goes on, and none written over.
#
#   unfit_files.sh HQRUN PRJRUN SOURCE_DIR
set -u
hqrun=$1 prjrun=$2 src=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/hqrun_unfit.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/cfg" XDG_RUNTIME_DIR="$work" LUMTRA="$src"
unset LUMLANG
fail=0
. "$src/tests/unfit_files.sh"

mkdir "$work/w"
(cd "$work/w" && "$prjrun" new app.prj --chip KQ51242 > /dev/null) || { echo "no project made"; exit 1; }
# A first start writes the settings a later one reads.
"$hqrun" --save-settings > /dev/null 2>&1 || { echo "hqrun did not start"; exit 1; }
cfg=$XDG_CONFIG_HOME/meridax513
store=$cfg/registry/software/kelvora/meridax/meridax513.reg
[ -f "$store" ] || { echo "no settings written: $(find "$cfg")"; exit 1; }

unfit_folder_text="box: E4138W: File not found."
unfit workspace "$work/w/app.wsp" 0 "box: E4132W: The file cannot be read." "$hqrun" app.wsp
unfit_folder_text=
# The editor's settings are read where its control is built (with the
# desktop programs).
if [ -e "$(dirname "$hqrun")/UxoEd3.so" ]; then
  unfit "editor settings" "$cfg/UxCmn.csf" 0 "box: %s" "$hqrun"
fi
unfit "settings store" "$store" 0 "box: E4011W: Could not register the value in the registry." "$hqrun"
exit $fail
