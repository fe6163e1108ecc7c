#!/usr/bin/env bash
# The analyser's editor as a person sees it: CINSPECT under an Xvfb of its
# own opens an example C source with File Open in its built-in editor
# (line numbers, keywords and comments in their colours), and then, with
# external editing on, the same command starts a small program of ours
# that records the arguments it was given (started without a shell).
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

# The built-in editor: File Open of filter.c.
cat > "$work/open.txt" << EOF2
wait 600
answer file $work/demo dir/filter.c
command 33503
wait 600
shot $shots/cinspect_editor.png
quit
EOF2
run open 0 -hide
shot_ok cinspect_editor.png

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
wait 600
answer file $work/demo dir/filter.c
command 33503
wait 800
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
