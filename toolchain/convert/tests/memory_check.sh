#!/usr/bin/env bash
# The converters and the HEX tools under address-space limits from where
# they can barely start to where they succeed: each run ends with 936 (the
# built-in 9001 before the message file is read) or succeeds, never with a
# crash, and leaves no work file. Not in the sanitizer build, whose runtime
# cannot start under such a limit. BUILD is the tool root; SANITIZED is ON
# in the sanitizer build.
set -u
build=$1
sanitized=${2:-OFF}
[ "$sanitized" != ON ] || { echo "sanitizer build: skipped"; exit 77; }
bin=$build/bin
work=$(mktemp -d "${TMPDIR:-/tmp}/convert_memory.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
export TMP=$work
fail=0
bad() { echo "FAIL: $*"; fail=1; }

printf 'name p\nmodule a\nsection 0 0x100 0x20 CODE\ndata 0 0 0 01 02 03 04\n' > p.layout
"$build/tests/absgen" p.layout p.abs || exit 1
"$bin/omf2srec" p.abs > /dev/null && "$bin/omf2hex" p.abs > /dev/null || exit 1

try() {
  local kb=$1 out=$2
  shift 2
  rm -f "$out"
  (ulimit -v "$kb"; "$@" > run.out 2>&1)
  local code=$?
  case $code in
    0) ;;
    3) grep -q '^\*\*\* F\(0936\|9001\)U: Insufficient memory$' run.out ||
         bad "$kb KiB $*: exit 3 without 936: $(head -3 run.out)" ;;
    127) ;;  # the system could not even load the program
    *) bad "$kb KiB $*: exit $code: $(head -3 run.out)" ;;
  esac
  local left
  left=$(ls | grep -E '^o\.[a-z]+\.[A-Za-z0-9]{6}$|^__')
  [ -z "$left" ] || bad "$kb KiB $*: left $left"
  rm -f $left
}

for kb in $(seq 5888 128 8448); do
  try "$kb" o.mhx "$bin/omf2srec" p.abs -o o.mhx
  try "$kb" o.ihx "$bin/srec2ihex" p.mhx -o o.ihx
  try "$kb" o.hex "$bin/ihexadj" -ran 0,0xFFFF p.hex -o o.hex
  try "$kb" o.bin "$bin/srec2bin" -ran 0,0xFF p.mhx -o o.bin
done
# The standby check beside them: it reads the module or says it cannot
# (1 with its read error), whatever the limit; in fine steps, for the band
# at its start where the C++ run time had no room left to throw the first
# bad_alloc and the check ended in std::terminate.
for kb in $(seq 5888 16 8448); do
  (ulimit -v "$kb"; "$bin/stbycheck" p.abs > run.out 2>&1)
  code=$?
  case $code in
    0 | 127) ;;
    1) grep -q '^\*\*\* F9016L: File read error (p\.abs)$' run.out ||
         bad "$kb KiB stbycheck: exit 1 without the read error: $(head -3 run.out)" ;;
    *) bad "$kb KiB stbycheck: exit $code: $(head -3 run.out)" ;;
  esac
done
exit $fail
