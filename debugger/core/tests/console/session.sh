#!/bin/sh
# The console host of the debugger object on the fast simulator: a session
# opened from a set-up file, the host told, the environment saved at the
# end; a missing module and a bad command line.
#   session.sh DEBSESSION BUILD-DIR
set -u
debsession=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/out"; exit 1; }

printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n' > "$work/sim.sup"
"$debsession" --save "$work/sim.sup" > "$work/out" 2>&1 || fail "the session did not open"
grep -qx "pane 1: SIM" "$work/out" || fail "pane 1"
grep -q "^pane 5: IP=H'" "$work/out" || fail "pane 5"
grep -qx "session open: type 1, module $build/bin/Wv513f3.so, 0 names missing" "$work/out" || fail "open line"
[ "$(grep -c '^notice 0x500 ' "$work/out")" = 4 ] || fail "two notices at the start, two at the end"
grep -qx "session ended: type -1" "$work/out" || fail "end line"
tr -d '\r' < "$work/sim.sup" | grep -qx "MCUChangeFlag=0" || fail "the environment was not saved"

printf '[Debug Type]\nType=1\nVirtual CPU File=Wv513zz\nMonitor Load=0\n' > "$work/missing.sup"
"$debsession" "$work/missing.sup" > "$work/out" 2>&1
[ $? = 1 ] || fail "a missing module opened a session"
grep -q "^box 50499: \*\*\* F9903S: .*\"$build/bin/Wv513zz.so\"" "$work/out" || fail "the missing module's message"

"$debsession" > "$work/out" 2>&1
[ $? = 2 ] || fail "no set-up file"
exit 0
