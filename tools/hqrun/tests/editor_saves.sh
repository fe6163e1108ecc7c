#!/usr/bin/env bash
# hqrun saving editor documents that hold what the file could not: the
# invalid bytes shown as blanks (typing goes in only when the conversion
# question allows editing, and then the blank accepted is what is saved),
# and a save onto a device node: it fails, says so, the document keeps its
# changes and hqrun ends with 3.
#
#   editor_saves.sh HQRUN
set -u
hqrun=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/hqrun_saves.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/cfg" XDG_RUNTIME_DIR="$work"
unset LUMLANG
fail=0
expect() {  # expect FILE TEXT: the output holds the line
  grep -qxF -- "$2" "$1" || { echo "missing: $2"; echo "--- got:"; cat "$1"; fail=1; }
}
status() {  # status WHAT EXPECTED ACTUAL
  [ "$2" = "$3" ] || { echo "$1: exit $3, not $2"; fail=1; }
}

# An invalid byte shown as a blank. Yes to every question: the blank is
# accepted, editing allowed, and the typed text is saved with it.
printf 'int a;\r\nint \240b;\r\nint c;\r\n' > "$work/inv.c"
"$hqrun" --answer yes --open "$work/inv.c:1" --type Q --save > "$work/yes.txt" 2>&1
status "yes" 0 $?
expect "$work/yes.txt" "type: 1"
expect "$work/yes.txt" "save: 1"
[ "$(cat "$work/inv.c")" = "$(printf 'Qint a;\r\nint  b;\r\nint c;\r')" ] ||
  { echo "the typed text and the accepted blank were not saved:"; od -c "$work/inv.c"; fail=1; }

# No: the document stays read-only, so nothing is typed, and the file keeps
# the byte as it was read.
printf 'int a;\r\nint \240b;\r\nint c;\r\n' > "$work/inv.c"
cp "$work/inv.c" "$work/kept.c"
"$hqrun" --answer no --open "$work/inv.c:1" --type Q --save > "$work/no.txt" 2>&1
status "no" 0 $?
expect "$work/no.txt" "type: 0"
cmp -s "$work/inv.c" "$work/kept.c" || { echo "a read-only document changed its file"; fail=1; }

# Four kilobytes of every byte value: typed and saved in front of them.
awk 'BEGIN { for (i = 0; i < 4096; i++) printf "%c", (i * 37 + 11) % 256 }' > "$work/bytes.c"
"$hqrun" --answer yes --open "$work/bytes.c:1" --type Q --save > "$work/bytes.txt" 2>&1
status "bytes" 0 $?
expect "$work/bytes.txt" "save: 1"
[ "$(head -c 1 "$work/bytes.c")" = Q ] || { echo "the typed text is not in the saved bytes"; fail=1; }

# A device node in the file's place by the time it is saved (a full disk's
# device where one can be made, else a link to it): the save fails, the
# document is still modified (its close asks), and the run ends with 3.
printf 'int a;\r\n' > "$work/full.c"
swap="rm $work/full.c && { mknod $work/full.c c 1 7 2> /dev/null || ln -s /dev/full $work/full.c; }"
"$hqrun" --answer no --open "$work/full.c:1" --type Q --exec "/bin/sh -c \"$swap\"" --save --close \
  > "$work/full.txt" 2>&1
status "full" 3 $?
expect "$work/full.txt" "save: 0"
expect "$work/full.txt" "box: Save changes to full.c?"
[ -e "$work/full.c" ] && [ ! -f "$work/full.c" ] || { echo "the device node was replaced by a file"; fail=1; }
exit $fail
