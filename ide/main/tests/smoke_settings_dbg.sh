# Sourced by smoke.sh: the debug page of the project settings dialog on a
# copy of the C example. Beside the project's own set-up ("app") a second
# one is copied in on the set-up category ("sim", from a file outside the
# project through the file chooser) and the category is shot with both
# listed (settings-debug-setup.png); Cancel leaves the project's list as
# it was, while the copy stays in the configuration's folder as a new
# file. Once more in Japanese.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail; the C example in
# $work/c.

settings_dbg() {  # settings_dbg SUFFIX
  local sfx=$1 dir=$work/dbg$1
  rm -rf "$dir" && cp -r "$work/c" "$dir" && mkdir -p "$dir/from" &&
    printf '[Information]\nVersion=1\n' > "$dir/from/saved.sup"
  cat > "settings_dbg$sfx.txt" << EOF
wait 1200
answer dialog 5284 select 12320 7 select 6206 1 set 6210 sim 6214 shot $shots/settings-debug-setup$sfx.png cancel
answer file $dir/from/saved.sup
command 33330
wait 800
quit
EOF
  run "settings_dbg$sfx" 0 "$dir/app.wsp"
  shot_ok "settings-debug-setup$sfx.png"
  cmp -s "$dir/from/saved.sup" "$dir/Debug/sim.sup" || { echo "the debug page did not copy the set-up in"; fail=1; }
}

settings_dbg ""
LUMLANG=SJIS settings_dbg _ja
