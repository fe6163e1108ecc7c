#!/usr/bin/env bash
# prjrun on a workspace, a project and a data file that are no files (a
# device, a FIFO, a folder, 100 MB): refused at once with the manager's
# message, nothing written; the numbers of the options checked; a chip the
# CPU-information file does not know refused at new.
#
#   unfit_files.sh PRJRUN SOURCE_DIR
set -u
prjrun=$1 src=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/prjrun_unfit.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/cfg" LUMTRA="$src"
fail=0
. "$src/tests/unfit_files.sh"

mkdir "$work/w" "$work/p"
(cd "$work/w" && "$prjrun" new app.prj --chip KQ51242 > /dev/null) || { echo "no project made"; exit 1; }
(cd "$work/p" && "$prjrun" new app.prj --chip KQ51242 > /dev/null && rm app.wsp) || { echo "no project made"; exit 1; }

# A folder under a project's or workspace's name is no file of that name.
unfit_folder_text="E4138W: File not found."
unfit workspace "$work/w/app.wsp" 2 "E4132W: The file cannot be read." "$prjrun" show app.wsp
unfit project "$work/p/app.prj" 2 "E4132W: The file cannot be read." "$prjrun" show app.prj
unfit_folder_text=
# The data file refused drops its project (Cancel), as the IDE does.
unfit data "$work/p/app.dat" 2 "E4132W: The file cannot be read." "$prjrun" show app.prj

# Numbers as the other options are checked: a bad one is a usage error
# and runs nothing.
for level in abc -5 99999999999999999999 0 4 ""; do
  (cd "$work/w" && "$prjrun" --error-level "$level" build app.prj) > "$work/out" 2>&1
  status=$?
  [ "$status" = 1 ] || { echo "--error-level '$level': exit $status, not 1"; fail=1; }
  grep -q '^usage: ' "$work/out" || { echo "--error-level '$level': no usage"; cat "$work/out"; fail=1; }
  [ ! -e "$work/w/Debug/app.abs" ] || { echo "--error-level '$level' built"; fail=1; }
done
# The job count, spaced or attached as make takes it.
for jobs in "-j 0" "-j x" -j0 -jx -j2000 "--jobs -1"; do
  # shellcheck disable=SC2086
  (cd "$work/w" && "$prjrun" $jobs build app.prj) > "$work/out" 2>&1
  status=$?
  [ "$status" = 1 ] && grep -q '^usage: ' "$work/out" || { echo "'$jobs': exit $status, not a usage error"; fail=1; }
  [ ! -e "$work/w/Debug/app.abs" ] || { echo "'$jobs' built"; fail=1; }
done
for kind in 0 5 1x 99999999999; do
  (cd "$work/w" && "$prjrun" new k.prj --chip KQ51242 --kind "$kind") > /dev/null 2>&1
  [ $? = 1 ] || { echo "--kind $kind taken"; fail=1; }
done
[ ! -e "$work/w/k.prj" ] || { echo "a project of a bad kind was made"; fail=1; }

# A chip the CPU-information file has no row of: the manager's message,
# no file.
(cd "$work/w" && "$prjrun" new kx.prj --chip NOSUCHCHIP) > "$work/out" 2>&1
status=$?
[ "$status" = 2 ] || { echo "an unknown chip: exit $status, not 2"; fail=1; }
grep -qF "E4403W: The target MCU was not found." "$work/out" || { echo "no E4403W"; cat "$work/out"; fail=1; }
[ -z "$(ls "$work/w" | grep '^kx')" ] || { echo "files made for an unknown chip: $(ls "$work/w")"; fail=1; }
exit $fail
