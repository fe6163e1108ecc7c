# Sourced by smoke.sh: the linker page of the project settings dialog on
# the C example. The page as it opens on its general category
# (settings-linker.png); the placement category's reset fills the areas
# from the chip's internal RAM and ROM, and the section dialog puts code
# and constants into the ROM area, data and stack into the RAM area
# (settings-linker-sections.png: the dialog; settings-linker-placement.png:
# the category after its OK); the register banks
# (settings-linker-banks.png); Cancel leaves the project as it was. Once
# more in Japanese.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail; the C example in
# $work/c.

settings_lnk() {  # settings_lnk SUFFIX
  local sfx=$1
  cat > "settings_lnk$sfx.txt" << EOF2
until 30000 "app.prj"
answer dialog 5284 select 12320 4 shot $shots/settings-linker$sfx.png select 5736 1 6239 5720 shot $shots/settings-linker-placement$sfx.png select 5736 2 shot $shots/settings-linker-banks$sfx.png cancel
answer message yes
answer dialog 5238 select 5748 1 set 5750 CODE 5744 set 5750 CONST 5744 select 5748 0 set 5750 DATA 5744 set 5750 STACK 5744 shot $shots/settings-linker-sections$sfx.png ok
command 33330
quit
EOF2
  run "settings_lnk$sfx" 0 "$work/c/app.wsp"
  shot_ok "settings-linker$sfx.png" "settings-linker-sections$sfx.png" "settings-linker-placement$sfx.png" \
    "settings-linker-banks$sfx.png"
}

before=$(cat "$work"/c/Debug/OPT/app.opl 2> /dev/null)
settings_lnk ""
LUMLANG=SJIS settings_lnk _ja
[ "$(cat "$work"/c/Debug/OPT/app.opl 2> /dev/null)" = "$before" ] ||
  { echo "Cancel on the linker page changed the linker's option file"; fail=1; }
