#!/usr/bin/env bash
# hqdde end to end: hqrun serving a session of the real debugger module on
# Wv513f3 with a program the suite's tools built; the dump lines of the
# debugger's command output come back with "END".
#
#   real_debugger.sh HQDDE HQRUN BIN_DIR STAND_INS SOURCE_DIR
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../../tests/jobs.sh" || exit 1
hqdde=$1 hqrun=$2 bin=$3 stand_ins=$4 src=$5
work=$(mktemp -d "${TMPDIR:-/tmp}/hqdde_e2e.XXXXXX")
server=
on_exit 'end_job "$server"; rm -rf "$work"'
work=$(cd "$work" && pwd -P)
mkdir -p "$work/run" && chmod 700 "$work/run"
export XDG_CONFIG_HOME="$work/cfg" XDG_RUNTIME_DIR="$work/run"
unset LUMLANG
cd "$work" || exit 1
cp "$src/debugger/engine/commands/tests/programs/main_road.asm" .
"$bin/qasm513s" -g -cpu KQ51242 main_road.asm > asm.out 2>&1 &&
  "$bin/qlnk513s" -g -cpu KQ51242 -o main_road.abs main_road.obj > lnk.out 2>&1 || { echo "no program"; cat asm.out lnk.out; exit 1; }
printf '[Debug Type]\r\nType=1\r\nVirtual CPU File=Wv513f3.dll\r\nMonitor Load=0\r\n' > ide.sup
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/meridax513.reg"
mkdir -p "$(dirname "$store")"
cat > "$store" << EOF
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\Common]
"PathName"="$bin/UxCmn.so"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\Debugger]
"PathName"="$bin/UxD513.so"

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\AddinDLL\\Manager]
"PathName"="$stand_ins/hq_manager.so"
EOF
export M513_STAND_IN_MANAGER="project=dde;setup=$work/ide.sup;target=$work/main_road.abs;mcu=KQ51242;project_dir=$work;UviManDLLCheckCPUInfoVersion=1"
"$hqrun" --cmd 35573 --cmd 35575 --serve-dde 60 > server.out 2>&1 &
server=$!
# A whole line, however long a loaded machine takes to start the session:
# the server's "dde: " may be read before the rest of it.
for _ in $(seq 1200); do
  grep -q '^dde: ' server.out && [ -z "$(tail -c 1 server.out)" ] && break
  running_job "$server" || break
  sleep 0.05
done
grep -qx 'dde: serving' server.out || { echo "the server did not start"; cat server.out; exit 1; }
fail=0
check() {  # check COMMAND LINE...: status 0 and the lines among the output
  local command=$1
  shift
  "$hqdde" "$command" > client.out 2> client.err
  local status=$?
  [ "$status" -eq 0 ] || { echo "hqdde $command: status $status"; cat client.out client.err; fail=1; }
  for line in "$@"; do
    grep -qxF -- "$line" client.out || { echo "hqdde $command: missing: $line"; cat client.out; fail=1; }
  done
  [ "$(tail -n1 client.out)" = END ] || { echo "hqdde $command: not ended by END"; cat client.out; fail=1; }
}
check "DUMP /BYTE 200 .. + 10" "000200    41 42 43 44 45 46 47 48 49 4A 4B 4C 4D 4E 4F 50  ABCDEFGHIJKLMNOP"
check "DUMP /BYTE 1000 .. + 10" "*** E4111S: access to an address outside the memory map H'00001000"
exit "$fail"
