#!/usr/bin/env bash
# hqdde against hqrun serving the DDE service over the tests' stand-in
# modules, whose debugger echoes each command line twice: the output
# lines and "END", a refused topic, a request, a service nobody serves,
# and "BUSY" without a debug session.
#
#   hqdde.sh HQDDE HQRUN BUILD_DIR
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../../tests/jobs.sh" || exit 1
hqdde=$1 hqrun=$2 build=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/hqdde.XXXXXX")
server=
cleanup() {
  end_job "$server"
  rm -rf "$work"
}
on_exit cleanup
mkdir -p "$work/run" && chmod 700 "$work/run"
export XDG_CONFIG_HOME="$work/cfg" XDG_RUNTIME_DIR="$work/run"
unset LUMLANG
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/meridax513.reg"
mkdir -p "$(dirname "$store")"
modules="$build/tests/ide_modules"
printf 'REGEDIT4\n' > "$store"
for pair in "Common=hq_common" "Manager=hq_manager" "Debugger=hq_debugger"; do
  printf '\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\%s]\n"PathName"="%s/%s.so"\n' \
    "${pair%%=*}" "$modules" "${pair#*=}" >> "$store"
done
fail=0
serve() {  # serve SECONDS: hqrun serving in the background (at most SECONDS), until it says so
  "$hqrun" --serve-dde "$1" > "$work/server.out" 2>&1 &
  server=$!
  # A whole line: the server's "dde: " may be read before the rest of it.
  # A loaded machine may take long to start it; one that ended says why.
  for _ in $(seq 1200); do
    grep -q '^dde: ' "$work/server.out" && [ -z "$(tail -c 1 "$work/server.out")" ] && break
    running_job "$server" || break
    sleep 0.05
  done
  grep -qx 'dde: serving' "$work/server.out" || { echo "the server did not start"; cat "$work/server.out"; exit 1; }
}
check() {  # check STATUS EXPECTED-OUTPUT ARGS...
  local want=$1 expected=$2
  shift 2
  "$hqdde" "$@" > "$work/client.out" 2> "$work/client.err"
  local got=$?
  if [ "$got" -ne "$want" ] || [ "$(cat "$work/client.out")" != "$expected" ]; then
    echo "hqdde $*: status $got (not $want)"
    cat "$work/client.out" "$work/client.err"
    fail=1
  fi
}

export M513_STAND_IN_DEBUGGER="UxDebCheckDebug=1;echo_lines=2"
serve 60
check 0 "echo 0: DUMP /BYTE 1000 .. + 10
echo 1: DUMP /BYTE 1000 .. + 10
END" "DUMP /BYTE 1000 .. + 10"
check 2 "" --topic X "DUMP 0"
check 0 "CTRL = END" --topic ctrl --request CTRL
check 2 "" --service Nobody "DUMP 0"
check 3 "" --answer maybe
signal_job TERM "$server"
wait "$server" 2> /dev/null
server=

export M513_STAND_IN_DEBUGGER="UxDebCheckDebug=0"
serve 60
check 1 "BUSY" --warn "GO"
exit "$fail"
