# Sourced by smoke.sh: the debug page of the project settings dialog on a
# copy of the C example. Beside the project's own set-up ("app") a second
# one is copied in on the set-up category ("sim", from a file outside the
# project through the file chooser) and the category is shot with both
# listed (settings-debug-setup.png). Then the set-up "app" is renamed
# "App": OK lists the copy under the new name and keeps the old file.
# Once more in Japanese, ended by Cancel: the project's list stays as it
# was, and the files the page made for it (the copy brought in, the copy
# of the rename) go with the dialog.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail; the C example in
# $work/c.

settings_dbg() {  # settings_dbg SUFFIX ok|cancel
  local sfx=$1 end=$2 dir=$work/dbg$1
  rm -rf "$dir" && cp -r "$work/c" "$dir" && mkdir -p "$dir/from" &&
    printf '[Information]\nVersion=1\n' > "$dir/from/saved.sup" && printf '[Debug Type]\nType=1\n' > "$dir/Debug/app.sup"
  # The list is sorted: "app" first, "sim" after it.
  cat > "settings_dbg$sfx.txt" << EOF2
until 30000 "app.prj"
answer dialog 5284 select 12320 7 select 6206 1 set 6210 sim 6214 shot $shots/settings-debug-setup$sfx.png select 6212 0 set 6210 App 6215,$end
answer file $dir/from/saved.sup
command 33330
answer message yes
quit
EOF2
  run "settings_dbg$sfx" 0 "$dir/app.wsp"
  shot_ok "settings-debug-setup$sfx.png"
  local listed
  listed=$(tr -d '\r' < "$dir/app.prj" | grep '^Supfile-' | sed 's/^[^=]*=//' | sort | tr '\n' ' ')
  printf '[Debug Type]\nType=1\n' | cmp -s - "$dir/Debug/app.sup" || { echo "the debug page did not keep the set-up it renamed"; fail=1; }
  if [ "$end" = ok ]; then
    cmp -s "$dir/from/saved.sup" "$dir/Debug/sim.sup" || { echo "the debug page did not copy the set-up in"; fail=1; }
    cmp -s "$dir/Debug/app.sup" "$dir/Debug/App.sup" || { echo "the rename made no copy under the new name"; fail=1; }
    [ "$listed" = "Debug/App.sup Debug/sim.sup " ] || { echo "the project lists: $listed"; fail=1; }
  else
    [ -e "$dir/Debug/sim.sup" ] || [ -e "$dir/Debug/App.sup" ] && { echo "Cancel left the page's copies: $(ls "$dir/Debug")"; fail=1; }
    [ "$listed" = "Debug/app.sup " ] || { echo "Cancel changed the project's list: $listed"; fail=1; }
  fi
}

settings_dbg "" ok
LUMLANG=SJIS settings_dbg _ja cancel
