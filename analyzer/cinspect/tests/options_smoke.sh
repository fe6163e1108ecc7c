#!/usr/bin/env bash
# The compile options and the compile run as a person sees them: CINSPECT
# under an Xvfb of its own opens a project of the example sources for the
# 513 family, shows the compile-option dialog with its summary window
# beside it, the preprocessor sheet's two pages (a folder and a macro
# added), and compiles the two sources with the suite's qcc513s, its
# command lines and the compiler's lines in the message bar; a source
# with an error gives a highlighted line.
#
#   options_smoke.sh CINSPECT SHOT_DIR
set -u
cinspect=$1 shots=$2
program=$cinspect smoke=cinspect_options_smoke screen=1280x900
. "$(dirname "$0")/../../../tests/xvfb_session.sh"
unset LUMLANG LUMTRA
examples=$(cd "$(dirname "$0")/../../../examples/c" && pwd)

mkdir -p "$work/demo/out" "$work/demo/inc"
cp "$examples/main.c" "$examples/filter.c" "$examples/filter.h" "$work/demo/"
printf 'int broken(void)\n{\n  return missing;\n}\n' > "$work/demo/broken.c"
write_project() {
  {
    echo "[Header]"
    echo "OutputDir=$work/demo/out"
    echo "FullPathName=$work/demo/demo.anp"
    echo "VersionInfo=V3.0.0.0"
    echo "[Option\\Int]"
    echo "SelectedTool=1"
    echo "MemoryModel=0"
    echo "[Options\\OptCommon513]"
    echo "Chip=RQN16L"
    echo "CpuType=KQ51254"
    echo "[Elements\\Num]"
    echo "SrcNum=$#"
    echo "HNum=1"
    echo "[Elements\\Src]"
    i=1
    for s in "$@"; do echo "File$i=$work/demo/$s*c"; i=$((i + 1)); done
    echo "[Elements\\H]"
    echo "File1=$work/demo/filter.h"
  } > "$work/demo/demo.anp"
}
write_project main.c filter.c

# The compile-option dialog with the summary beside it, the preprocessor
# sheet's pages, and a compile run of the two sources.
cat > "$work/options.txt" << EOF2
drag bar5008/splitter 0 -330
answer dialog 635 shot $shots/cinspect_compile_options.png 1193 screen $shots/cinspect_compile_summary.png 1189 1191 1192 ok
answer dialog 1457 set 1300 "$work/demo/inc" 1295 shot $shots/cinspect_prepro_folders.png select 12320 1 set 1307 BOARD set 1309 2 1303 shot $shots/cinspect_prepro_macros.png ok
answer dialog 637 check 1159 1 set 1367 "twice filter" shot $shots/cinspect_level_dialog.png ok
answer dialog 640 set 1164 MYCODE shot $shots/cinspect_section_dialog.png ok
command 33341
until-closed 30000
answer dialog 607 shot $shots/cinspect_analysis_options.png ok
command 33437
until-closed 30000
command 33342
until 60000 The compile run has ended.
shot $shots/cinspect_compile_run.png
command 33401
quit
EOF2
run options 0 -hide "$work/demo/demo.anp"
shot_ok cinspect_compile_options.png cinspect_compile_summary.png cinspect_prepro_folders.png cinspect_prepro_macros.png \
  cinspect_level_dialog.png cinspect_section_dialog.png cinspect_analysis_options.png cinspect_compile_run.png
grep -q -- '-s CODE=MYCODE' "$work/demo/QCC513CMP.opt" || { echo "the section name did not reach the option file"; cat "$work/demo/QCC513CMP.opt"; fail=1; }
for f in main.asm filter.asm main.stk filter.stk; do
  [ -f "$work/demo/out/$f" ] || { echo "the compile run left no $f"; ls -l "$work/demo/out"; fail=1; }
done
grep -q "^IncludePath0=$work/demo/inc" "$work/demo/demo.anp" && grep -q '^Macro0=BOARD=2' "$work/demo/demo.anp" ||
  { echo "the sheet's folder and macro were not kept"; cat "$work/demo/demo.anp"; fail=1; }

# A source with an error: its diagnostic highlighted in the message bar,
# and a double click on it opens the source at its line.
write_project broken.c
cat > "$work/broken.txt" << EOF2
command 33342
until 60000 The compile run has ended.
shot $shots/cinspect_compile_error.png
double bar5008/c5011 60 28
until 30000 return missing;
shot $shots/cinspect_compile_error_line.png
quit
EOF2
run broken 0 -hide "$work/demo/demo.anp"
shot_ok cinspect_compile_error.png cinspect_compile_error_line.png

# Japanese messages on a Japanese system: the compiler bar switches the
# tools to English messages (a click on its list, then the entry).
write_project main.c
cat > "$work/language.txt" << EOF2
until 30000 filter.h
drag toolbar5028/c1459 0 0
until-menu 10000 英語
key Down
key Return
until 10000 英語
shot $shots/cinspect_compiler_bar_english.png
command 33342
until 60000 コンパイルが終了しました。
shot $shots/cinspect_compile_english.png
quit
EOF2
LUMLANG=SJIS run language 0 -hide "$work/demo/demo.anp"
shot_ok cinspect_compiler_bar_english.png cinspect_compile_english.png

exit "$fail"
