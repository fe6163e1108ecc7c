#!/usr/bin/env bash
# The analyser's editor as a person sees it: CINSPECT under an Xvfb of its
# own opens an example C source with File Open in its built-in editor
# (line numbers, keywords and comments in their colours), and then, with
# external editing on, the same command starts a small program of ours
# that records the arguments it was given (started without a shell).
# Sources named on the command line open in the editor too.
#
#   editor_smoke.sh CINSPECT SHOT_DIR
set -u
cinspect=$1 shots=$2
program=$cinspect smoke=cinspect_editor_smoke screen=1280x900
. "$(dirname "$0")/../../../tests/xvfb_session.sh"
unset LUMLANG LUMTRA
examples=$(cd "$(dirname "$0")/../../../examples/c" && pwd)
store_dir="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax"
store="$store_dir/c inspector.reg"
mkdir -p "$work/demo dir" "$store_dir"
cp "$examples/main.c" "$examples/filter.c" "$examples/filter.h" "$work/demo dir/"

# A comment for the colour to show on.
sed -i '1i /* The weighted sums of the filter. */' "$work/demo dir/filter.c"

# The built-in editor: File Open of filter.c; then the settings sheet
# gives comments another colour (page 1), shows page 2 and the keyword
# editor, and the open editor follows.
cat > "$work/open.txt" << EOF2
answer file $work/demo dir/filter.c
command 33503
shot $shots/cinspect_editor.png
answer dialog 625 1172 check 1104 1 shot $shots/cinspect_editor_sheet1.png select 12320 1 shot $shots/cinspect_editor_sheet2.png 1439 ok
answer colour 0x0000E0
answer dialog 627 shot $shots/cinspect_keywords.png ok
command 33575
until-closed 30000
shot $shots/cinspect_editor_after.png
drag bar5008/splitter 0 -140
answer dialog 662 set 1475 weight_total set 1473 "$work/demo dir" set 1474 "*.c;*.h" check 1471 1 1472 shot $shots/cinspect_find_in_files.png cancel
command 33607
until-closed 30000
until 30000 weight_total
shot $shots/cinspect_find_hits.png
double bar5008/c5011 40 76
shot $shots/cinspect_hit_opened.png
command 33536
dialog 615 set 1109 filter.h 1113
screen $shots/cinspect_message_find.png
dialog 615 1114
answer file $work/messages.txt
command 33552
quit
EOF2
run open 0 -hide
shot_ok cinspect_editor.png cinspect_editor_sheet1.png cinspect_editor_sheet2.png cinspect_keywords.png cinspect_editor_after.png \
  cinspect_find_in_files.png cinspect_find_hits.png cinspect_hit_opened.png cinspect_message_find.png
grep -q 'main.c(22):' "$work/messages.txt" || { echo "the messages were not saved"; fail=1; }
grep -q 'weight_total' "$store" || { echo "the search text was not kept"; fail=1; }
grep -q 'colComment"="224"' "$store" || { echo "the comment colour was not kept"; grep -i colComment "$store"; fail=1; }

# Both interfaces: every text of the window with the editor open (its
# menus after their update pass, its bars) and of the find-in-files
# dialog, audited, the File and Help menus and the dialog left as PNGs.
for lang in en ja; do
  cat > "$work/texts_$lang.txt" << EOF2
allow english C Inspector
answer file $work/demo dir/filter.c
command 33503
texts $work/cinspect_texts_$lang.txt
menu 0
until-menu 10000
screen $shots/cinspect_file_menu_$lang.png
menu close
menu 7
until-menu 10000
screen $shots/cinspect_help_menu_$lang.png
menu close
answer dialog 662 texts $work/find_texts_$lang.txt shot $shots/cinspect_find_in_files_$lang.png cancel
command 33607
quit
EOF2
  if [ "$lang" = ja ]; then LUMLANG=SJIS run "texts_$lang" 0 -hide; else run "texts_$lang" 0 -hide; fi
  shot_ok "cinspect_find_in_files_$lang.png" "cinspect_file_menu_$lang.png" "cinspect_help_menu_$lang.png"
  texts_ok "cinspect_texts_$lang.txt" "find_texts_$lang.txt"
done

# Sources named on the command line, one by its full path and one by a
# name relative to the folder the analyser starts in, each open in the
# built-in editor; a name that is not there is said so.
cat > "$work/named.txt" << EOF2
answer message ok
until 10000 weighted_sum
until 10000 port0 = (unsigned char)average;
opened named $work/named_windows.txt
shot $shots/cinspect_named_sources.png
quit
EOF2
(cd "$work/demo dir" && run named 0 -HIDE "$work/demo dir/filter.c" main.c nosuch.c)
[ "$(grep -o 'window editorChild;' "$work/named_windows.txt" 2> /dev/null | wc -l)" = 2 ] &&
  grep -q '^named: message box "The file "nosuch.c" does not exist.";' "$work/named_windows.txt" ||
  { echo "the sources named on the command line did not open:"; cat "$work/named_windows.txt" "$work/named.out"; fail=1; }
shot_ok cinspect_named_sources.png

# An external editor that records its arguments, one a line, and the
# folder it was started in.
cat > "$work/recorder" << 'EOF2'
#!/bin/sh
pwd > "$RECORD"
for a in "$@"; do printf '%s\n' "$a" >> "$RECORD"; done
EOF2
chmod +x "$work/recorder"
export RECORD="$work/recorded.txt"
cat > "$store" << EOF2
REGEDIT4

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\C Inspector\\ExtEditor]
"Use"=dword:00000001
"Num"=dword:00000001
"SelectedEditor"=dword:00000000

[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\C Inspector\\ExtEditor\\Editor0]
"Name"="recorder"
"Path"="$work/recorder"
"Dir"="$work/demo dir"
"CommandLine"="--line=%l \"%f\""
EOF2
cat > "$work/external.txt" << EOF2
answer file $work/demo dir/filter.c
command 33503
until-file 30000 1 $work/recorded.txt
quit
EOF2
run external 0 -hide
for _ in $(seq 50); do [ -s "$RECORD" ] && break; sleep 0.1; done
expected=$(printf '%s\n' "$work/demo dir" "--line=1" "$work/demo dir/filter.c")
if [ "$(cat "$RECORD" 2> /dev/null)" != "$expected" ]; then
  echo "the external editor got other arguments:"
  cat "$RECORD" 2> /dev/null
  fail=1
fi

exit "$fail"
