#!/usr/bin/env bash
# ctlreg on what it must refuse, and on the built control when there is
# one: registered into the store of a configuration folder of the run's
# own, never the developer's nor another run's, and taken out again.
#   ctlreg_test.sh CTLREG NOT_A_CONTROL.so [UxoEd3.so]
set -u
ctlreg=$1 plain_lib=$2 module=${3:-}
work=$(mktemp -d "${TMPDIR:-/tmp}/ctlreg.XXXXXX")
trap 'rm -rf "$work"' EXIT
config=$work/config
mkdir -p "$config"
export XDG_CONFIG_HOME=$config
fail=0
expect() {  # expect STATUS PATTERN ARGS...
  local want=$1 pattern=$2
  shift 2
  "$ctlreg" "$@" > "$work/out" 2>&1
  local got=$?
  if [ "$got" -ne "$want" ] || { [ -n "$pattern" ] && ! grep -q -- "$pattern" "$work/out"; }; then
    echo "ctlreg $*: status $got (not $want), or no \"$pattern\" in:"
    cat "$work/out"
    fail=1
  fi
}
printf 'not a shared object\n' > "$work/text.so"
expect 1 "not an ELF file" "$work/text.so"
expect 1 "No such file" "$work/missing.so"
expect 1 "no DllRegisterServer" "$plain_lib"
expect 1 "no DllUnregisterServer" /u "$plain_lib"
expect 2 "usage" /x "$plain_lib"
expect 2 "usage" a.so b.so
expect 2 "usage"
if [ -n "$module" ]; then
  store=$config/meridax513/registry/software/classes.reg
  expect 0 "DllUnregisterServer in $module succeeded" /u "$module"
  expect 0 "" /s "$module"
  [ ! -s "$work/out" ] || { echo "/s printed:"; cat "$work/out"; fail=1; }
  grep -q "InprocServer32" "$store" && grep -q "UxoEd2.UxoEdCtrl.1" "$store" ||
    { echo "the store holds no registration"; cat "$store"; fail=1; }
  expect 0 "DllRegisterServer in $module succeeded" "$module"
fi
exit $fail
