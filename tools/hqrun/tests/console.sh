#!/usr/bin/env bash
# hqrun over the tests' stand-in modules in a profile of its own: the slot
# listing, the menus, a command through the routing, notices, a start that
# fails and a bad option.
#
#   console.sh HQRUN BUILD_DIR
set -u
hqrun=$1 build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/hqrun.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/cfg" M513_STAND_IN_LOG="$work/calls.log"
unset LUMLANG
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/meridax513.reg"
mkdir -p "$(dirname "$store")"
modules="$build/tests/ide_modules"
register() {  # register KEY=FILE...
  printf 'REGEDIT4\n' > "$store"
  for pair in "$@"; do
    printf '\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\%s]\n"PathName"="%s"\n' \
      "${pair%%=*}" "${pair#*=}" >> "$store"
  done
}
fail=0
expect() {  # expect FILE LINE: the output holds the line
  grep -qxF -- "$2" "$1" || { echo "missing: $2"; cat "$1"; fail=1; }
}

register "Common=$modules/hq_common.so" "Manager=$modules/hq_manager.so" "Debugger=$modules/hq_debugger.so" \
  "ZIPC=$modules/hq_zipc_old.so" "Extra=$modules/hq_addin.so"
cd "$work" || exit 1
"$hqrun" --slots --menus --cmd 33027 > slots.out 2>&1 || { echo "hqrun --slots: status $?"; cat slots.out; fail=1; }
expect slots.out "slot 0: Common $modules/hq_common.so 1.6.0.0 loaded"
expect slots.out "slot 5: ZIPC $modules/hq_zipc_old.so 1.2.0.0 refused by the gate"
expect slots.out "slot 10: Extra $modules/hq_addin.so 0.1.0.0 loaded"
expect slots.out "module count: 11"
expect slots.out "manager binder: complete"
expect slots.out "debugger binder: incomplete"
expect slots.out "&File"
expect slots.out "  33027 E&xit"
expect slots.out "command 33027: enabled"
expect slots.out "command 33027: run"
expect slots.out "closed"
[ "$(grep -c '^closed$' slots.out)" -eq 1 ] || { echo "closed more than once"; fail=1; }

"$hqrun" --notice 7:Hello --notice 10:FileSave,x --cmd 33025 --cmd 33511 > notices.out 2>&1 || { echo "notices: status $?"; fail=1; }
expect notices.out "status: Hello"
expect notices.out "notice 10: 33012"
# Close Workspace is the frame's: greyed without a workspace, still taken.
expect notices.out "command 33025: disabled"
expect notices.out "command 33025: run"
expect notices.out "command 33511: disabled"
expect notices.out "command 33511: not taken"

# Keys assigned from the command line show in the menus' labels and come
# back at the next start; the version report lists the modules.
register "Common=$modules/hq_common.so" "Manager=$modules/hq_manager.so" "Debugger=$modules/hq_debugger.so"
"$hqrun" --key Ctrl+B=PrjBuild --key Ctrl+S=Undefined --key Alt+K=PrjMake --menus > keys.out 2>&1 ||
  { echo "hqrun --key: status $?"; cat keys.out; fail=1; }
expect keys.out "key Ctrl+B=PrjBuild: assigned"
expect keys.out "key Alt+K=PrjMake: refused"
expect keys.out "  33101 &Undo	Ctrl+Z"
# A label whose key was taken away ends with its name, no tab after it.
expect keys.out "  33013 &Save..."
"$hqrun" --key-list > list.out 2>&1
expect list.out "Ctrl+B          : Build"
grep -q "^Ctrl+S " list.out && { echo "Ctrl+S is still assigned"; cat list.out; fail=1; }
"$hqrun" --about > about.out 2>&1
expect about.out " hq_manager"
expect about.out " Version      : V02L00R00"
expect about.out "Language       = English"

# A start that fails: its message on standard error, status 1.
register "Common=$modules/hq_common.so" "Debugger=$modules/hq_debugger.so"
"$hqrun" > none.out 2> none.err
status=$?
[ "$status" -eq 1 ] || { echo "without a manager: status $status"; fail=1; }
expect none.err '*** F9903S: A necessary DLL file was not found. "Manager"'

# hqrun's own bad options.
for bad in "--answer maybe" "--cmd x" "--notice 300" "--nosuch" "--cmd" "--key Ctrl+B"; do
  # shellcheck disable=SC2086
  "$hqrun" $bad > bad.out 2>&1
  status=$?
  [ "$status" -eq 2 ] || { echo "hqrun $bad: status $status"; cat bad.out; fail=1; }
done
exit "$fail"
