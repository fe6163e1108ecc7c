#!/bin/sh
# ccores reading its source from standard input ("-"): the diagnostics
# name it (stdin), and a run with errors leaves no output file.
#   stdin_source.sh CCORES
set -u
ccores=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf 'int f(void) { return 1 }\n' | "$ccores" - out.asm > got
code=$?
printf '*** (stdin)(1) E4062C: syntax error near `}'"'"'\n' > want
fail=0
cmp -s want got || { echo "output:"; cat got; fail=1; }
[ "$code" -eq 2 ] || { echo "exit code $code, not 2"; fail=1; }
[ ! -e out.asm ] || { echo "out.asm was written"; fail=1; }
exit $fail
