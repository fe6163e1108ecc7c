#!/usr/bin/env bash
# The checker as a person sees it: cverify under an Xvfb of its own,
# driven by UI scripts, leaving PNGs in the screenshot folder. A first
# start on an empty settings folder shows the tips and the main window
# with its panes; the log pane hidden and the message pane floated, the
# next start has them back as they were left; once more with the
# Japanese texts and once with -@E on a Japanese system. The customize
# sheet's editor page makes the C keyword list, which the keyword list
# dialog extends.
#
#   smoke.sh CVERIFY SHOT_DIR
set -u
cverify=$1 shots=$2
program=$cverify smoke=cverify_smoke screen=1280x900
. "$(dirname "$0")/../../../tests/xvfb_session.sh"
unset LUMLANG LUMTRA
store="$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/c verifier.reg"

cat > "$work/first.txt" << EOF2
answer dialog 829 267 shot $shots/cverify_tips.png ok
screen $shots/cverify_splash.png
until-closed 30000 splash
until-closed 30000
shot $shots/cverify_first_start.png
command 32885
command 59503
shot $shots/cverify_first_changed.png
quit
EOF2
run first 0
shot_ok cverify_tips.png cverify_splash.png cverify_first_start.png cverify_first_changed.png
for f in QCC742CHK.opt QCC513CHK.opt QCC318CHK.opt ANSI32CHK.opt QCC742CMP.opt QCC513CMP.opt QCC318CMP.opt ANSI32CMP.opt; do
  [ -f "$XDG_CONFIG_HOME/meridax513/cverify/$f" ] || { echo "no $f in the settings folder"; fail=1; }
done
grep -q 'MainWindowPos' "$store" || { echo "no window placement kept"; fail=1; }
grep -q 'InstallDir' "$store" && { echo "InstallDir left behind"; fail=1; }
ls -d "$XDG_CONFIG_HOME"/meridax513/cverify/tmp* 2> /dev/null && { echo "a scratch folder left behind"; fail=1; }

# The box was left ticked: the tips come again, and the layout is back.
cat > "$work/second.txt" << EOF2
answer dialog 829 ok
until-closed 30000 splash
until-closed 30000
shot $shots/cverify_second_start.png
command 32885
answer dialog 32887 select 231 7 shot $shots/cverify_customize_fonts.png ok
command 32887
until-closed 30000
shot $shots/cverify_fonts_applied.png
answer dialog 32887 select 12320 1 check 380 1 check 387 1 shot $shots/cverify_customize_editor.png 343,ok
answer dialog 819 set 219 interrupt 152 shot $shots/cverify_keyword_list.png ok
command 32887
quit
EOF2
run second 0
shot_ok cverify_second_start.png cverify_customize_fonts.png cverify_fonts_applied.png cverify_customize_editor.png \
  cverify_keyword_list.png
grep -q '"EFSizePrj"=dword:00000012' "$store" || { echo "the chosen font size was not kept"; grep EFSize "$store"; fail=1; }
kw="$XDG_CONFIG_HOME/meridax513/cverify/CKWFile.txt"
[ "$(stat -c %s "$kw" 2> /dev/null)" = 660 ] || { echo "the C keyword file does not hold 44 words"; fail=1; }
grep -q '"ViewNumber"=dword:00000001' "$store" || { echo "the editor page's marks were not kept"; fail=1; }

cat > "$work/sjis.txt" << EOF2
answer dialog 829 shot $shots/cverify_tips_sjis.png ok
until-closed 30000 splash
until-closed 30000
shot $shots/cverify_sjis.png
answer dialog 32887 select 12320 0 select 193 3 shot $shots/cverify_customize_fonts_sjis.png cancel
command 32887
answer dialog 32887 select 12320 1 shot $shots/cverify_customize_editor_sjis.png cancel
command 32887
quit
EOF2
LUMLANG=SJIS run sjis 0
shot_ok cverify_tips_sjis.png cverify_sjis.png cverify_customize_editor_sjis.png cverify_customize_fonts_sjis.png

# Every text of the window (its menus after their update pass, its bars
# and panes), of the customize sheet and of the external-editor dialog
# (an editor added, Help pressed: no help file is installed), audited in
# both interfaces; the File, Search and Tools menus as PNGs.
for lang in en ja; do
  cat > "$work/texts_$lang.txt" << EOF2
allow english C Verifier
answer dialog 829 ok
until-closed 30000 splash
until-closed 30000
texts $work/cverify_texts_$lang.txt
menu 0
until-menu 10000
screen $shots/cverify_file_menu_$lang.png
menu close
menu 2
until-menu 10000
screen $shots/cverify_search_menu_$lang.png
menu close
menu 6
until-menu 10000
screen $shots/cverify_tools_menu_$lang.png
menu close
answer dialog 32887 texts $work/cverify_sheet_texts_$lang.txt shot $shots/cverify_customize_$lang.png cancel
command 32887
answer dialog 833 check 412 1 set 413 Vi set 414 /bin/true set 418 "+%l %f" 420 texts $work/cverify_editors_texts_$lang.txt shot $shots/cverify_ext_editors_$lang.png 425 cancel
answer message ok
command 32909
quit
EOF2
  if [ "$lang" = ja ]; then LUMLANG=SJIS run "texts_$lang" 0; else run "texts_$lang" 0; fi
  shot_ok "cverify_customize_$lang.png" "cverify_file_menu_$lang.png" "cverify_search_menu_$lang.png" \
    "cverify_tools_menu_$lang.png" \
    "cverify_ext_editors_$lang.png"
  texts_ok "cverify_texts_$lang.txt" "cverify_sheet_texts_$lang.txt" "cverify_editors_texts_$lang.txt"
done

cat > "$work/english.txt" << EOF2
answer dialog 829 ok
until-closed 30000 splash
until-closed 30000
shot $shots/cverify_sjis_english.png
# No help file is installed: Help Topics says so in a box.
answer message ok
command 57667
quit
EOF2
LUMLANG=SJIS run english 0 -@E /D
shot_ok cverify_sjis_english.png

# A source of the command line opens in its window and heads the File
# menu's recent files, which the settings keep.
printf 'int a;\n' > "$work/recent.c"
cat > "$work/recent.txt" << EOF2
answer dialog 829 ok
until-closed 30000 splash
until-closed 30000
menu 0
until-menu 10000
screen $shots/cverify_file_menu_recent.png
menu close
quit
EOF2
run recent 0 "$work/recent.c"
shot_ok cverify_file_menu_recent.png
grep -q "recent.c" "$store" || { echo "the source opened is no recent file"; fail=1; }

# A project over the suite's C examples: made in the new-project dialog,
# every source and header added, two files marked; the pane's two pages
# and the project's summary; closed and opened again by its command.
examples=$(cd "$(dirname "$0")/../../../examples/c" && pwd)
# Fresh settings: the fonts chosen above are not this run's.
export XDG_CONFIG_HOME="$work/cfg_project"
cat > "$work/project.txt" << EOF2
answer dialog 829 ok
until-closed 30000 splash
until-closed 30000
answer dialog 822 set 320 smoke set 319 $work/projects/smoke shot $shots/cverify_new_project.png ok
answer message yes
answer message ok
command 32864
# A click into the pane, which keeps the keys after the file dialog.
drag bar59504/tree59512 0 0
answer file "$examples/main.c" "$examples/filter.c" "$examples/filter.h"
command 32862
until-focus 10000 bar59504/tree59512
key Shift+Down
shot $shots/cverify_project_sources.png
command 32895
shot $shots/cverify_project_summary_page.png
answer dialog 827 shot $shots/cverify_project_totals.png ok
command 32869
command 32855
# Closed, then opened again through Project > Open Project.
answer file $work/projects/smoke/smoke.cpj
command 32865
until 3000 filter.h
shot $shots/cverify_project_reopened.png
command 32855
quit
EOF2
run project 0
shot_ok cverify_new_project.png cverify_project_sources.png cverify_project_summary_page.png cverify_project_totals.png \
  cverify_project_reopened.png
prj=$work/projects/smoke
[ -f "$prj/smoke.cpj" ] || { echo "no project file"; fail=1; }
[ "$(wc -l < "$prj/~PrjMemL.tmp" 2> /dev/null)" = 3 ] || { echo "the member list does not hold the three files"; fail=1; }
grep -q 'CFileCnt=2' "$prj/smoke.cpj" || { echo "the sources were not saved"; fail=1; }
grep -q 'SourceSteps=' "$prj/Summary/smoke.sum" || { echo "no project totals"; fail=1; }

# An IDE project on the command line becomes the checker project
# CHKdemo beside it, with its members and its chip.
mkdir -p "$work/ide/OPT"
cat > "$work/ide/demo.prj" << EOF2
[Version]
PRJVer=1
[PRJKIND]
mode=1
[PrjInfo]
Count=1
PrjInfo-0=Debug
Active=Debug
[DirInfo]
PRJ=$work/ide
[DirInfo-Debug]
OPT=OPT\\
[CPUTYPE]
CpuSerise=513
[CPUTYPE-Debug]
CpuName=KQ51242
CsvFile=lib/513/513.csv
[MEMBER-Debug]
F0=3
F1=0 m 1 %(PRJPATH)\\demo.abs
F2=1 c 1 $examples/main.c
F2-1=- $examples/filter.h
F3=0 c 1 $examples/filter.c
EOF2
printf -- '-I "%%(PRJPATH)\\inc"\n-D DEMO=1\n-O 2\n-g\n' > "$work/ide/OPT/demo.opc"
cat > "$work/import.txt" << EOF2
answer dialog 829 ok
answer message ok
answer dialog 824 shot $shots/cverify_import_notice.png ok
until-closed 30000 splash
until-closed 30000
command 32895
command 32895
shot $shots/cverify_project_imported.png
quit
EOF2
run import 0 "$work/ide/demo.prj"
shot_ok cverify_project_imported.png
chk=$work/ide/CHK/CHKdemo.cpj
[ -f "$chk" ] || { echo "no CHKdemo project"; fail=1; }
grep -q 'Chip=RQN16L' "$chk" || { echo "the chip's CPU kind was not taken"; fail=1; }
grep -q 'User_Mac0=DEMO=1' "$chk" || { echo "the IDE's definition was not taken"; fail=1; }
[ "$(wc -l < "$work/ide/CHK/~PrjMemL.tmp" 2> /dev/null)" = 3 ] || { echo "the members were not taken"; fail=1; }

# The examples' C project taken over from its own folder with a relative
# argument, once its include folder is set (prjrun) and holds a header
# main.c includes: the checker project is the example's, and Check All
# lists the findings with their counts, the header's among them.
export XDG_CONFIG_HOME="$work/cfg_example"
ex=$work/example_c
cp -r "$examples" "$ex"
mkdir -p "$ex/inc"
printf '#ifndef EXTRA_H\n#define EXTRA_H\nstatic int same(int a, int b) {\n  if (a = b) return 1;\n  return 0;\n}\n#endif\n' \
  > "$ex/inc/extra.h"
sed -i '1i #include "extra.h"' "$ex/main.c"
(cd "$ex" && "$(dirname "$cverify")/prjrun" option example_c.prj include inc > /dev/null) ||
  { echo "prjrun did not set the include folder"; fail=1; }
cat > "$work/example.txt" << EOF2
answer dialog 829 ok
answer message ok
answer dialog 824 ok
until-closed 30000 splash
until-closed 30000
command 32801
until 120000 The check of all files is complete.
shot $shots/cverify_example_checked.png
quit
EOF2
cd "$ex"
run example 0 example_c.prj
cd "$work"
shot_ok cverify_example_checked.png
grep -q "^PrjPath=$ex/CHK" "$ex/CHK/CHKexample_c.cpj" 2> /dev/null || { echo "the checker project is not the example's"; fail=1; }
grep -q "User_Inc0=$ex/inc" "$ex/CHK/CHKexample_c.cpj" || { echo "the include folder is not the example's"; fail=1; }
# main.c's summary counts the header's two warnings.
grep -qs 'Warning=2' "$ex"/CHK/Summary/c/main* || { echo "the header's findings were not counted"; fail=1; }

# Find in files from the source window the command line opened: the
# dialog filled in and Find pressed, the hits in the log; then the
# dialog's texts in both interfaces, with the source window's go-to-line
# box, tag list, pop-up menu and the Search menu.
export XDG_CONFIG_HOME="$work/cfg_find"
cat > "$work/find.txt" << EOF2
answer dialog 829 ok
until-closed 30000 splash
until-closed 30000
answer dialog 835 set 440 weight_total set 438 $examples set 439 "*.c;*.h" check 436 1 437 shot $shots/cverify_find_in_files.png cancel
command 32910
until-closed 30000
until 30000 weight_total
shot $shots/cverify_find_hits.png
quit
EOF2
run find 0 "$examples/main.c"
shot_ok cverify_find_in_files.png cverify_find_hits.png
grep -q '"Index#0"="weight_total"' "$XDG_CONFIG_HOME/meridax513/registry/software/kelvora/meridax/c verifier.reg" ||
  { echo "the search text was not kept"; fail=1; }
for lang in en ja; do
  cat > "$work/find_$lang.txt" << EOF2
allow english C Verifier
answer dialog 829 ok
until-closed 30000 splash
until-closed 30000
answer dialog 835 texts $work/cverify_find_texts_$lang.txt shot $shots/cverify_find_in_files_$lang.png cancel
command 32910
until-closed 30000
command 32880
command 32836
until-open 30000 editorJump
screen $shots/cverify_go_to_line_$lang.png
key Escape
command 32883
until-open 30000 editorTags
screen $shots/cverify_tag_list_$lang.png
key Escape
until-closed 30000 editorTags
right c59514 60 80
until-menu 10000
screen $shots/cverify_source_menu_$lang.png
key Escape
menu 2
until-menu 10000
screen $shots/cverify_search_menu_source_$lang.png
menu close
quit
EOF2
  if [ "$lang" = ja ]; then LUMLANG=SJIS run "find_$lang" 0 "$examples/main.c"; else run "find_$lang" 0 "$examples/main.c"; fi
  shot_ok "cverify_find_in_files_$lang.png" "cverify_go_to_line_$lang.png" "cverify_tag_list_$lang.png" \
    "cverify_source_menu_$lang.png" "cverify_search_menu_source_$lang.png"
  texts_ok "cverify_find_texts_$lang.txt"
done

exit "$fail"
