#!/usr/bin/env bash
# Every desktop program's menus as a person reads and opens them, in
# English and in Japanese, each program under an Xvfb of its own with
# windows open: its UI script's "menus" step walks every entry of the menu
# bar after its update pass and every pop-up menu its windows give a
# right click (common/ui/testing/menu_audit.h). No entry may be without a
# text, and each menu of the bar must open by its access key. The desktop
# programs are those of the build's bin/ built on Qt's widgets: one found
# there that this script does not walk is a failure too.
#
#   walk.sh BIN_DIR TEST_BIN_DIR SOURCE_DIR SHOT_DIR
set -u
bin=$(cd "$1" && pwd) test_bin=$(cd "$2" && pwd) src=$(cd "$3" && pwd) shots=$4
smoke=menus_walk screen=1280x900
. "$src/tests/xvfb_session.sh"
. "$src/tests/menus/demo_project.sh"
unset LUMLANG LUMTRA LANG LC_ALL LC_MESSAGES
cd "$work" || exit 1

# menus_ok FILE: the walk saw the bar's entries and walked the window's
# pop-up menus (a program may have none), and found no fault.
menus_ok() {
  local f=$work/$1
  if ! grep -q '^# menu bar: [1-9][0-9]* entries$' "$f" 2> /dev/null ||
    ! grep -q '^# pop-up menus of the window: [0-9]* entries$' "$f"; then
    echo "$1: no menus walked"
    cat "$f" 2> /dev/null
    fail=1
  elif grep -v '^# ' "$f" > "$f.faults"; then
    echo "$1: menus that a person cannot read or open:"
    cat "$f.faults"
    fail=1
  fi
}

# walk NAME LANG [ARGS...]: $program walked in LANG (en, or ja with
# $japanese, an assignment, in its environment) by a script of
# $work/NAME.pre's steps, the walk and $work/NAME.post's steps, into
# $work/NAME_LANG.txt; LANG in the steps' texts stands for the language.
walk() {
  local name=$1 lang=$2
  local out=${name}_$lang
  shift 2
  {
    [ -f "$work/$name.pre" ] && cat "$work/$name.pre"
    echo "menus $work/$out.txt"
    [ -f "$work/$name.post" ] && sed "s/LANG/$lang/g" "$work/$name.post"
    echo "quit"
  } > "$work/${out}_script.txt"
  if [ "$lang" = ja ]; then
    env "$japanese" M513_UI_SCRIPT="$work/${out}_script.txt" timeout "${run_timeout:-90}" "$program" "$@" \
      > "$work/${out}_script.out" 2>&1 || { echo "${out}: exit status $?"; cat "$work/${out}_script.out"; fail=1; }
    waited_in_vain "$work/${out}_script.out" && { echo "${out}_script: the script waited in vain"; cat "$work/${out}_script.out"; fail=1; }
  else
    run "${out}_script" 0 "$@"
  fi
  menus_ok "$out.txt"
  grep -h '^# ' "$work/$out.txt" | sed "s/^# /$out: /"
  walked="$walked $name"
}

walked=
examples=$src/examples/c
mkdir -p demo
cp "$examples/main.c" "$examples/filter.c" "$examples/filter.h" demo/

# The IDE with the modules its first start registers, a source open in the
# editor control; its Debug menu, the debugger module's, opened by its key.
program=$bin/Hq513s japanese=LUMLANG=SJIS
echo 'until-open 30000 UxoEdChildFrm' > Hq513s.pre
printf 'key Alt+D\nuntil-menu 10000\nscreen %s\nmenu close\nanswer message no\n' "$shots/menus_hq513s_debug_LANG.png" > Hq513s.post
for lang in en ja; do walk Hq513s $lang "$work/demo/main.c"; done
shot_ok menus_hq513s_debug_en.png menus_hq513s_debug_ja.png

# The windowed debugger on the fast simulator, its windows open.
program=$bin/dbgwin japanese=LUMLANG=SJIS
printf '%s\n' 'until-open 30000 debugWindow4098' 'command 35401' 'command 35410' 'until-open 10000 debugWindow4099' \
  'command 35421' 'until-open 10000 debugWindow4100' 'command 35400' 'until-open 10000 debugWindow4097' > dbgwin.pre
printf 'key Alt+D\nuntil-menu 10000\nscreen %s\nmenu close\n' "$shots/menus_dbgwin_debug_LANG.png" > dbgwin.post
for lang in en ja; do walk dbgwin $lang --answer yes Wv513f3; done
shot_ok menus_dbgwin_debug_en.png menus_dbgwin_debug_ja.png

# The analyser with a project of the example's sources and one of them in
# its editor.
program=$bin/CINSPECT japanese=LUMLANG=SJIS
demo_project "$work/demo"
printf 'until-open 30000 editorChild\nuntil-open 30000 frame5006\n' > CINSPECT.pre
printf 'key Alt+A\nuntil-menu 10000\nscreen %s\nmenu close\nanswer message no\n' "$shots/menus_cinspect_analysis_LANG.png" > CINSPECT.post
for lang in en ja; do walk CINSPECT $lang -HIDE "$work/demo/demo.anp" "$work/demo/main.c"; done
shot_ok menus_cinspect_analysis_en.png menus_cinspect_analysis_ja.png

# The checker, a source in its source view (its first start shows the tips).
program=$bin/cverify japanese=LUMLANG=SJIS
printf 'answer dialog 829 ok\nuntil-answered 30000\nuntil-open 30000 editorChild\n' > cverify.pre
for lang in en ja; do walk cverify $lang "$work/demo/main.c"; done

# The RAM log viewer over a log.
program=$bin/ramview japanese=LUMLANG=SJIS
"$test_bin/ramview_loggen" "$work/trace.srl" 32 || { echo "no log"; fail=1; }
echo "until-open 30000 toolbar128" > ramview.pre
for lang in en ja; do walk ramview $lang "$work/trace.srl"; done

# The monitor tools over their fixtures' series lists.
for tool in lanaddr monload; do
  program=$bin/$tool japanese=LANG=ja_JP.UTF-8
  toolbar=toolbar128
  [ $tool = lanaddr ] && toolbar=toolbar100
  echo "until-open 30000 $toolbar" > $tool.pre
  for lang in en ja; do LUMTRA=$src/targets/montools/$tool/tests/root walk $tool $lang; done
done

# Every desktop program of bin/ was walked; the loader module's host has
# no window of its own (it shows the module's dialogs alone).
no_menus=" wvbootrun "
for f in "$bin"/*; do
  name=$(basename "$f")
  [ -f "$f" ] && [ -x "$f" ] && [ "${name%.so}" = "$name" ] || continue
  readelf -d "$f" 2> /dev/null | grep -q 'libQt6Widgets' || continue
  case " $walked $no_menus " in
    *" $name "*) ;;
    *) echo "$name: a desktop program whose menus are not walked"; fail=1 ;;
  esac
done

exit "$fail"
