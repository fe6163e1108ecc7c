#!/usr/bin/env bash
# hqrun over the real common module: a tool run through the runner with
# its errors found in the output window, a run stopped, output into a
# file, backups kept, listed and recovered (also by -@RC), and the tools
# list as stored.
#
#   common_route.sh HQRUN BUILD_DIR STAND_IN_MANAGER
set -u
hqrun=$1 build=$2 manager=$3
bin="$build/bin" tests="$build/tests"
work=$(mktemp -d "${TMPDIR:-/tmp}/hqrun_common.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/cfg"
unset LUMLANG
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/meridax513.reg"
mkdir -p "$(dirname "$store")"
key='HKEY_CURRENT_USER\Software\Kelvora\Meridax\Meridax513'
{
  printf 'REGEDIT4\n'
  for pair in "Common=$bin/UxCmn.so" "Manager=$manager" "Debugger=$bin/UxD513.so"; do
    printf '\n[%s\\AddinDLL\\%s]\n"PathName"="%s"\n' "$key" "${pair%%=*}" "${pair#*=}"
  done
  printf '\n[%s\\Common\\Tools]\n"Title"="Mine"\n' "$key"
  printf '\n[%s\\Common\\Tools\\Build]\n' "$key"
  printf '\n[%s\\Common\\Tools\\Build\\0]\n"Title"="asm"\n"PathName"="%s"\n"Options"="-cpu KQ51242"\n' "$key" "$bin/qasm513s"
  printf '\n[%s\\Common\\Tools\\Build\\0\\deeper]\n"Title"="ignored"\n"PathName"="%s"\n' "$key" "$bin/qlnk513s"
  printf '\n[%s\\Common\\Tools\\Empty]\n' "$key"
} > "$store"
fail=0
expect() {  # expect FILE LINE: the output holds the line
  grep -qxF -- "$2" "$1" || { echo "missing: $2"; cat "$1"; fail=1; }
}
cd "$work" || exit 1
printf '\t.SECTION CODE, CODE\n\tMOV A, #1\n\tBOGUS R0\n\tMOVW A, @@@\n\t.END\n' > bad.asm

"$hqrun" --exec "\"$bin/qasm513s\" -cpu KQ51242 bad.asm" --output --tools > run.out 2>&1 ||
  { echo "hqrun --exec: status $?"; cat run.out; fail=1; }
expect run.out "exec: 2"
expect run.out "  *** bad.asm(3) E4600A: Unknown instruction : BOGUS"
expect run.out "error line: *** bad.asm(3) E4600A: Unknown instruction : BOGUS"
expect run.out "error line: *** bad.asm(4) E4629A: Invalid operand (in operand 2)"
[ "$(grep -c '^error line:' run.out)" -eq 2 ] || { echo "not two error lines"; cat run.out; fail=1; }
expect run.out "Mine"
expect run.out "  Build"
expect run.out "    asm | $bin/qasm513s | -cpu KQ51242"
expect run.out "  Empty"
grep -q ignored run.out && { echo "a fourth level was read"; fail=1; }

# A tool that never ends is stopped by Ctrl-C; the next run starts.
"$hqrun" --stop-after 300 --exec "\"$tests/cmn_test_tool\" hang" --exec "\"$tests/cmn_test_tool\" exit 4" \
  --exec-file "\"$tests/cmn_test_tool\" write a\\0b\\n" out.bin --exec-file "\"$tests/cmn_test_tool\" write shown\\n" no/such/out.bin \
  --output > stop.out 2>&1 || { echo "hqrun --stop-after: status $?"; cat stop.out; fail=1; }
expect stop.out "exec: 130"
expect stop.out "exec: 4"
expect stop.out "exec-file: 0"
expect stop.out "  ready"
expect stop.out "  shown"
[ "$(printf 'a\0b\n' | cmp - out.bin && echo same)" = same ] || { echo "the output file differs"; fail=1; }

# Backups: kept, listed, one recovered; -@RC asks for the other.
printf 'saved\n' > a.c
printf 'kept\n' > b.c
"$hqrun" --backup EDIT1 "$work/a.c" --backup EDIT2 "$work/b.c" --backup 'a\b' "$work/a.c" --backups > backup.out 2>&1
expect backup.out "backup EDIT1: 0"
expect backup.out "backup a\\b: 22"
grep -q '^backup EDIT1: .*/a.c <- .*/_wb.*\.tmp (present)$' backup.out || { echo "EDIT1 not listed"; cat backup.out; fail=1; }
printf 'broken\n' > a.c
printf 'broken\n' > b.c
"$hqrun" --recover EDIT1 --backups > recover.out 2>&1
expect recover.out "recover EDIT1: 0"
grep -q '^backup EDIT1' recover.out && { echo "EDIT1 still listed"; fail=1; }
[ "$(cat a.c)" = saved ] || { echo "a.c not recovered"; fail=1; }
"$hqrun" --answer yes -@RC --backups > rc.out 2>&1
grep -q '^box: Recover .*_wb.*\.tmp to .*/b.c, OK?' rc.out || { echo "no question"; cat rc.out; fail=1; }
[ "$(cat b.c)" = kept ] || { echo "b.c not recovered"; cat rc.out; fail=1; }
grep -q '^backup ' rc.out && { echo "a record left"; fail=1; }
exit "$fail"
