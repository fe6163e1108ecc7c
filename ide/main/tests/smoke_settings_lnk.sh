# Sourced by smoke.sh: the linker page of the project settings dialog on
# the C example. The page as it opens on its general category
# (settings-linker.png); the placement category after its reset has
# filled the areas from the chip's internal RAM and ROM
# (settings-linker-placement.png); the register banks
# (settings-linker-banks.png); Cancel leaves the project as it was. Once
# more in Japanese.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail; the C example in
# $work/c.

settings_lnk() {  # settings_lnk SUFFIX
  local sfx=$1
  cat > "settings_lnk$sfx.txt" << EOF2
wait 1200
answer dialog 5284 select 12320 4 shot $shots/settings-linker$sfx.png select 5736 1 6239 shot $shots/settings-linker-placement$sfx.png select 5736 2 shot $shots/settings-linker-banks$sfx.png cancel
answer message yes
command 33330
wait 800
quit
EOF2
  run "settings_lnk$sfx" 0 "$work/c/app.wsp"
  shot_ok "settings-linker$sfx.png" "settings-linker-placement$sfx.png" "settings-linker-banks$sfx.png"
}

before=$(cat "$work"/c/Debug/OPT/app.opl 2> /dev/null)
settings_lnk ""
LUMLANG=SJIS settings_lnk _ja
[ "$(cat "$work"/c/Debug/OPT/app.opl 2> /dev/null)" = "$before" ] ||
  { echo "Cancel on the linker page changed the linker's option file"; fail=1; }
