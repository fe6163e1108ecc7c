#!/usr/bin/env bash
# hqrun driving the editor documents of the real common module: the
# control registered at start, a source opened at a line, typed into and
# saved in place, a missing file created on OK, the settings file written
# at close and read at the next start, and a stale registration stopping
# the start with its message.
#
#   editor_route.sh HQRUN BUILD_DIR
set -u
hqrun=$1 build=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/hqrun_editor.XXXXXX")
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME="$work/cfg" XDG_RUNTIME_DIR="$work"
unset LUMLANG
fail=0
expect() {  # expect FILE TEXT: the output holds the line
  grep -qxF -- "$2" "$1" || { echo "missing: $2"; echo "--- got:"; cat "$1"; fail=1; }
}
printf 'int a;\r\nint b;\r\nint c;\r\n' > "$work/main.c"

"$hqrun" --open "$work/main.c:2" --type "/*x*/" --save --edit-states --settings > "$work/1.txt" 2>&1
expect "$work/1.txt" "open $work/main.c:2: 1"
expect "$work/1.txt" "type: 1"
expect "$work/1.txt" "save: 1"
expect "$work/1.txt" "file $XDG_CONFIG_HOME/meridax513/UxCmn.csf"
grep -q "^Control 3\.0\.[0-9]*\.[0-9]* .*/UxoEd3\.so$" "$work/1.txt" || { echo "no registered control"; cat "$work/1.txt"; fail=1; }
[ "$(sed -n 2p "$work/main.c")" = $'/*x*/int b;\r' ] || { echo "not saved at line 2:"; od -c "$work/main.c" | head; fail=1; }
[ -f "$XDG_CONFIG_HOME/meridax513/UxCmn.csf" ] || { echo "no settings file written at close"; fail=1; }

# A missing file: No keeps it missing, Yes (OK) makes it.
"$hqrun" --answer no --open "$work/new.c" > "$work/2.txt" 2>&1
expect "$work/2.txt" "open $work/new.c: 0"
[ ! -e "$work/new.c" ] || { echo "made on Cancel"; fail=1; }
"$hqrun" --answer yes --open "$work/new.c" > "$work/3.txt" 2>&1
expect "$work/3.txt" "open $work/new.c: 1"
[ -e "$work/new.c" ] || { echo "not made on OK"; fail=1; }

# The settings file as the user left it is what the next start reads.
sed -i 's/^TabNum=.*/TabNum=00000008/' "$XDG_CONFIG_HOME/meridax513/UxCmn.csf"
"$hqrun" --settings > "$work/4.txt" 2>&1
expect "$work/4.txt" "TabNum 8"

# Bookmarks kept in the settings file come into the control when the
# file opens and go back at the close, once.
csf="$XDG_CONFIG_HOME/meridax513/UxCmn.csf"
printf '[Common\\UxoEdCustomize\\TagList]\r\nEnableNumber=00000002\r\nFile1=%s:3\r\nFile2=%s:2\r\n' "$work/main.c" "$work/main.c" > "$csf"
"$hqrun" --open "$work/main.c" --bookmarks > "$work/b1.txt" 2>&1
grep -qE "^open $work/main.c: +2 +2 +3$" "$work/b1.txt" || { echo "bookmarks not handed over:"; cat "$work/b1.txt"; fail=1; }
"$hqrun" --bookmarks > "$work/b2.txt" 2>&1
expect "$work/b2.txt" "store $work/main.c: 2 3"

# A save-all without questions, and a close.
"$hqrun" --open "$work/main.c" --type "1" --open "$work/new.c" --type "2" --save-all 0 --close > "$work/5.txt" 2>&1
expect "$work/5.txt" "save-all: 1"
expect "$work/5.txt" "close: 1"
[ "$(head -c 1 "$work/new.c")" = 2 ] || { echo "save-all missed new.c"; fail=1; }

# The registered file gone: the start stops with the version 0.0.0.0.
reg="$XDG_CONFIG_HOME/meridax513/registry"
cp "$build/bin/UxoEd3.so" "$work/UxoEd3.so"
"$build/bin/ctlreg" /s "$work/UxoEd3.so"
rm "$work/UxoEd3.so"
# Beside the module the tool registers the shipped control again: run a
# copy of the module without the tool beside it.
mkdir -p "$work/mod" && cp "$build/bin/UxCmn.so" "$work/mod/"
store="$reg/software/kelvora/meridax/meridax513.reg"
if [ -f "$store" ] && grep -q "PathName" "$store"; then
  sed -i "s|\"PathName\"=\"[^\"]*UxCmn.so\"|\"PathName\"=\"$work/mod/UxCmn.so\"|" "$store"
  "$hqrun" > "$work/6.txt" 2>&1
  status=$?
  [ $status -eq 1 ] || { echo "started with a stale control ($status)"; cat "$work/6.txt"; fail=1; }
  grep -q "But installed version is V0.0.0.0" "$work/6.txt" || { echo "no version message"; cat "$work/6.txt"; fail=1; }
  # The check switched off: the IDE starts, and an editor window says why it cannot open.
  printf '\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\Meridax513\\Common]\n"UxoEdCheckVer"=dword:00000000\n' >> "$store"
  "$hqrun" --open "$work/main.c" > "$work/7.txt" 2>&1
  status=$?
  [ $status -eq 0 ] || { echo "did not start without the check ($status)"; cat "$work/7.txt"; fail=1; }
  expect "$work/7.txt" "open $work/main.c: 0"
  grep -q "The editor window could not be opened." "$work/7.txt" || { echo "no message of the window"; cat "$work/7.txt"; fail=1; }
fi
[ -f "$work/6.txt" ] || { echo "the stale registration was not tried"; fail=1; }
exit $fail
