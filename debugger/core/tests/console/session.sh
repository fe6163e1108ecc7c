#!/bin/sh
# The console host of the debugger object on the fast simulator: a session
# opened from a set-up file, the host told, the environment saved at the
# end, the environment's keys through the engine and back; a missing
# module and a bad command line.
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
# The first is the progress poll of the simulator's look for a peripheral
# model (the plug-in host beside it finds none chosen).
[ "$(grep -c '^notice 0x500 ' "$work/out")" = 5 ] || fail "three notices at the start, two at the end"
grep -qx "session ended: type -1" "$work/out" || fail "end line"
tr -d '\r' < "$work/sim.sup" | grep -qx "MCUChangeFlag=0" || fail "the environment was not saved"

# The environment's sections go through the engine and come back: the
# map area, the breaks with their command and switch, the trace switches.
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n[Map]\r\nFlag=Enable\r\nArea0=00FF8000 00FFFFFF 5 0 0\r\nArea1=00000100 000007FF 3 0 0\r\n[Break Environment]\r\nFlag=Enable\r\nCode0=00FF8010 0 0 1 ?\r\nCodeBreakFlag0=Disable\r\nCode Command0=PRINTF "hit"\r\n[Trace Environment]\r\nTrace Status=0\r\nTrace Break=1\r\n' > "$work/env.sup"
"$debsession" --save "$work/env.sup" > "$work/out" 2>&1 || fail "the environment's session did not open"
# The areas are numbered by their place in the target's list.
tr -d '\r' < "$work/env.sup" | grep -qx "Area[0-9]*=00FF8000 00FFFFFF 5 0 0" || fail "the map area was not kept"
grep -q "^box" "$work/out" && fail "a message"
for line in "Code0=00FF8010 0 0 1 ?" "CodeBreakFlag0=Disable" 'Code Command0=PRINTF "hit"' \
    "Trace Status=0" "Trace Break=1"; do
  tr -d '\r' < "$work/env.sup" | grep -qxF "$line" || { cat "$work/env.sup"; fail "not kept: $line"; }
done

printf '[Debug Type]\nType=1\nVirtual CPU File=Wv513zz\nMonitor Load=0\n' > "$work/missing.sup"
"$debsession" "$work/missing.sup" > "$work/out" 2>&1
[ $? = 1 ] || fail "a missing module opened a session"
grep -q "^box 50499: \*\*\* F9903S: .*\"$build/bin/Wv513zz.so\"" "$work/out" || fail "the missing module's message"

"$debsession" > "$work/out" 2>&1
[ $? = 2 ] || fail "no set-up file"
exit 0
