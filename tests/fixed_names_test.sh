#!/usr/bin/env bash
# fixed_names.sh against a table of two runs' names: which it calls fixed.
set -u
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/fixed_names_test.XXXXXX") || exit 2
trap 'rm -rf "$work"' EXIT
fail=0
# case NAME "LAST NAMES" "THIS NAMES" "EXPECTED": blank-separated lists.
case_of() {
  local name=$1 got
  tr ' ' '\n' <<< "$2" | sed '/^$/d' | LC_ALL=C sort -u > "$work/last"
  tr ' ' '\n' <<< "$3" | sed '/^$/d' | LC_ALL=C sort -u > "$work/this"
  got=$(bash "$here/fixed_names.sh" "$work/last" "$work/this" | tr '\n' ' ' | sed 's/ $//')
  [ "$got" = "$4" ] || { echo "$name: got '$got', expected '$4'"; fail=1; }
}
case_of "a fixed name" "probe.txt tmpAbCdEf" "probe.txt tmpXyZ123" "probe.txt"
case_of "a drawn six at the end, drawn twice" "qcc513s.KATtH6 qcc513s.Zz9Yy8" "qcc513s.KATtH6 qcc513s.Qq1Ww2" ""
case_of "a drawn six before an extension" "out.Ab12Cd.obj out.Zz99Yy.obj" "out.Ab12Cd.obj" ""
case_of "the only name of its form" "ccrun.Ab12Cd" "ccrun.Ab12Cd" "ccrun.Ab12Cd"
case_of "nothing in common" "a.txt" "b.txt" ""
exit $fail
