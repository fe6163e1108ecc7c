#!/usr/bin/env bash
# Hq513s with the manager and the debugger in one process, in English and
# Japanese, leaving PNGs: the project settings dialog on the C compiler's
# language page, and the real-time OS object window of a session on the
# simulator on its memory pools. Both modules number some texts
# alike (shared_text_ids_tests); each window shows its own words.
#
#   shared_ids_smoke.sh BIN_DIR SOURCE_DIR SHOT_DIR
set -u
bin=$1 src=$2 shots=$3
program=$bin/Hq513s smoke=shared_ids_smoke screen=1280x900 run_timeout=180
. "$src/tests/xvfb_session.sh"
. "$src/tests/example_c_workspace.sh"
unset LUMLANG
cd "$work" || exit 1
examples=$src/examples/c

for lang in en ja; do
  example_c_workspace "$bin" "$examples" || exit 1
  # The Japanese bar holds the even ids.
  settings=33331 pools="Memory pool"
  [ "$lang" = ja ] && settings=33330 pools="ﾒﾓﾘﾌﾟｰﾙ"
  cat > "ids_$lang.txt" << EOF2
until-open 30000 UxoEdChildFrm
until-open 30000 project_frame
until-idle 30000
until-closed 30000 splash
answer dialog 5284 select 12320 2 select 5595 4 screen $shots/shared_ids_settings_$lang.png cancel
command $settings
until-closed 30000
command 35572
until-open 60000 debugWindow4103
until-idle 60000
command 35490
until-open 30000 debugWindow4104
key Down
key Down
key Down
key Down
until 10000 $pools
screen $shots/shared_ids_objects_$lang.png
answer message no
answer message no
quit
EOF2
  if [ "$lang" = ja ]; then
    LUMLANG=SJIS run "ids_$lang" 0 "$work/c/app.wsp" "$work/c/main.c"
  else
    run "ids_$lang" 0 "$work/c/app.wsp" "$work/c/main.c"
  fi
  shot_ok "shared_ids_objects_$lang.png" "shared_ids_settings_$lang.png"
done
exit $fail
