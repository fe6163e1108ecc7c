#!/bin/bash
# The linker with TMP on a full file system (a small tmpfs, mounted in a
# mount namespace of its own): the message copy and the option record,
# which the map list is made from, cannot be written, and that is the
# write error of the map list (exit 2, nothing renamed into place), not a
# map list without its controls and messages and exit 0. With -Xm the
# records are not needed and the link ends well; the messages that wait in
# the error stack for the banner are shown all the same.
#   full_tmp.sh BIN_DIR
# Skipped (77) where no mount namespace can be made.
set -u
bin=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/qlnk_full_tmp.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
printf '\t.SECTION LONE, CODE\n\tNOP\n\t.END\n' > lone.asm
"$bin/qasm513s" -cpu KQ51242 lone.asm > /dev/null || { echo "full_tmp: qasm513s failed"; exit 1; }
mkdir tmp
unshare -rm true 2> /dev/null || exit 77

unshare -rm bash -s "$bin" <<'EOF'
set -u
bin=$1
fail() { echo "full_tmp: $*"; exit 1; }
mount -t tmpfs -o size=64k none tmp || exit 77
dd if=/dev/zero of=tmp/fill bs=4k 2> /dev/null
echo "old module" > out.abs
echo "old map" > out.mp1

TMP=tmp "$bin/qlnk513s" -cpu KQ51242 -o out.abs lone.obj > log 2>&1
code=$?
[ "$code" = 2 ] || fail "exit $code, expected 2: $(cat log)"
[ "$(cat log)" = "*** E0114L: Can not write file : out.mp1" ] || fail "the messages: $(cat log)"
[ "$(cat out.abs)" = "old module" ] || fail "the old output was replaced"
[ "$(cat out.mp1)" = "old map" ] || fail "the old map list was replaced"
left=$(ls -A tmp | grep -v '^fill$'; ls -d __* out.*.* 2> /dev/null)
[ -z "$left" ] || fail "work files are left: $left"

TMP=tmp "$bin/qlnk513s" -cpu KQ51242 -Xm -o out.abs lone.obj > log 2>&1
code=$?
[ "$code" = 0 ] || fail "with -Xm exit $code: $(cat log)"
grep -q "old" out.abs && fail "with -Xm the old output stayed"

# The messages of the options wait in the error stack under TMP: lost
# there, they are still shown.
TMP=tmp "$bin/qlnk513s" -cpu KQ51242 -w x -Xm -o out.abs lone.obj > log 2>&1
code=$?
[ "$code" = 2 ] || fail "with -w x exit $code: $(cat log)"
[ "$(cat log)" = "*** E0937L: Option parameter missing or illegal : -w x" ] || fail "with -w x the messages: $(cat log)"
exit 0
EOF
