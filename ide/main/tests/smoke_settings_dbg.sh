# Sourced by smoke.sh: the debug page of the project settings dialog on a
# copy of the C example. Two set-ups are copied in on the set-up category
# ("sim" and "emu" from one file outside the project, by name through the
# file chooser) and the category is shot with both listed
# (settings-debug-setup.png); Cancel leaves the project's list as it was,
# while the two copies stay in the project's folder as new files (nothing
# in it was written over). Once more in Japanese.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail; the C example in
# $work/c.

settings_dbg() {  # settings_dbg SUFFIX
  local sfx=$1 dir=$work/dbg$1
  rm -rf "$dir" && cp -r "$work/c" "$dir" && mkdir -p "$dir/from" &&
    printf '[Information]\nVersion=1\n' > "$dir/from/saved.sup"
  cat > "settings_dbg$sfx.txt" << EOF
wait 1200
answer dialog 5284 select 12320 7 select 6206 1 set 6210 sim 6214 set 6210 emu 6214 shot $shots/settings-debug-setup$sfx.png cancel
answer file $dir/from/saved.sup
answer file $dir/from/saved.sup
command 33330
wait 800
quit
EOF
  run "settings_dbg$sfx" 0 "$dir/app.wsp"
  shot_ok "settings-debug-setup$sfx.png"
  for f in sim emu; do
    cmp -s "$dir/from/saved.sup" "$dir/$f.sup" || { echo "the debug page did not copy the set-up $f in"; fail=1; }
  done
}

settings_dbg ""
LUMLANG=SJIS settings_dbg _ja
