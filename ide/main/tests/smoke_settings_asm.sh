# Sourced by smoke.sh: the assembler page of the project settings dialog
# on the C example, its category list on the list output, the list file
# switched on (settings-asm-list.png); once more in Japanese. Cancel
# leaves the project as it was.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail; the C example in
# $work/c.

settings_asm() {  # settings_asm SUFFIX
  local sfx=$1
  cat > "settings_asm$sfx.txt" << EOF
until 30000 "app.prj"
answer dialog 5284 select 12320 3 select 5579 3 check 5565 1 shot $shots/settings-asm-list$sfx.png cancel
command 33330
quit
EOF
  run "settings_asm$sfx" 0 "$work/c/app.wsp"
  shot_ok "settings-asm-list$sfx.png"
}

settings_asm ""
LUMLANG=SJIS settings_asm _ja
