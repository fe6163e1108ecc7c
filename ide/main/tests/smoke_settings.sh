# Sourced by smoke.sh: the project settings dialog from the Project menu
# on the C example. With the page's focus elsewhere it opens on the active
# project (settings-one.png); a second project (a library) added to a copy
# of the workspace and both selected in the project page, the settings
# item of the tree's context menu opens it on the two, whose types differ
# (settings-two.png); each once more in Japanese. Last, hqrun runs the
# same command with the console answering the dialog.
#
# Uses smoke.sh's $work, $bin, $hqrun, $shots, run, shot_ok and fail; the
# C example in $work/c.

settings_dialog=5284 settings_command=33330

settings_one() {  # settings_one SUFFIX
  local sfx=$1
  cat > "settings_one$sfx.txt" << EOF
until 30000 "app.prj"
answer dialog $settings_dialog shot $shots/settings-one$sfx.png cancel
command $settings_command
quit
EOF
  run "settings_one$sfx" 0 "$work/c/app.wsp"
  shot_ok "settings-one$sfx.png"
}

settings_two() {  # settings_two SUFFIX: both projects selected in the page
  local sfx=$1
  cat > "settings_two$sfx.txt" << EOF
until 30000 "lib2.prj"
drag page6800 0 0
until-focus 10000 page6800
key Down
key Right
key Down
key Left
key Shift+Down
key Shift+F10
until-menu 10000
key Down
key Down
key Down
key Down
answer dialog $settings_dialog shot $shots/settings-two$sfx.png cancel
key Return
quit
EOF
  run "settings_two$sfx" 0 "$work/settings2/app.wsp"
  shot_ok "settings-two$sfx.png"
}

rm -rf settings2 && cp -r c settings2 && (
  cd settings2 && "$bin/prjrun" new lib2.prj --chip KQ51242 --kind 3 --workspace app.wsp
) > settings2.out 2>&1 || { echo "the settings smoke's second project was not made"; cat settings2.out; fail=1; }
settings_one ""
settings_two ""
LUMLANG=SJIS settings_one _ja
LUMLANG=SJIS settings_two _ja
# Without a display the same command's dialog is answered by the console.
"$hqrun" --cmd "$settings_command" "$work/c/app.wsp" > hq_settings.out 2>&1 &&
  grep -q "command $settings_command: run" hq_settings.out ||
  { echo "hqrun --cmd $settings_command failed"; cat hq_settings.out; fail=1; }
. "$src/smoke_settings_pages.sh"
