# Sourced by smoke.sh: the C compiler page of the project settings dialog
# on the C example. The page opened on its optimisation category, size
# priority chosen (settings-cpl-opt.png: the Options box shows "-O 3" and
# "-K SIZE"), its detailed optimisation dialog (settings-cpl-detail.png,
# cancelled), then the general category with the nine warning levels
# (settings-cpl-gen.png); Cancel. Once more in Japanese.
#
# Uses smoke.sh's $work, $shots, run, shot_ok and fail; the C example in
# $work/c.

settings_cpl() {  # settings_cpl SUFFIX
  local sfx=$1
  cat > "settings_cpl$sfx.txt" << EOF
until 30000 "app.prj"
answer dialog 5284 select 12320 2 select 5595 3 select 5631 6 shot $shots/settings-cpl-opt$sfx.png 5926 select 5595 0 shot $shots/settings-cpl-gen$sfx.png cancel
answer dialog 5274 shot $shots/settings-cpl-detail$sfx.png cancel
command 33330
quit
EOF
  run "settings_cpl$sfx" 0 "$work/c/app.wsp"
  shot_ok "settings-cpl-opt$sfx.png" "settings-cpl-detail$sfx.png" "settings-cpl-gen$sfx.png"
}

settings_cpl ""
LUMLANG=SJIS settings_cpl _ja
