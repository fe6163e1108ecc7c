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
unset LUMLANG
cd "$work" || exit 1
examples=$src/examples/c

for lang in en ja; do
  rm -rf c && mkdir -p c && cp "$examples/"{main.c,filter.c,filter.h,stack.asm,to_main.prc} c/ && (
    cd c && "$bin/prjrun" new app.prj --chip KQ51242 &&
      "$bin/prjrun" add app.prj "$(dirname "$bin")/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm &&
      "$bin/prjrun" options app.prj linker --other "-rg 0 -sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190 -e __start" &&
      "$bin/hqrun" --answer no --cmd 36610 app.wsp
  ) > prj.out 2>&1 && [ -f c/Debug/ABS/app.abs ] || { echo "the C example's project was not made"; cat prj.out; exit 1; }
  cp "$examples/example_c.sup" c/Debug/app.sup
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
