#!/usr/bin/env bash
# The analysis as a person sees it: CINSPECT under an Xvfb of its own
# opens a project of the example sources and a small program whose
# functions call across its sources, runs Analyse (the analyser driver's
# lines in the message bar), and the call tree opens; a function is
# found, its caller chosen in the caller dialog, the tree saved as text,
# its flow chart opened and searched for a name, and the function's
# source opened at its definition; then the function list (with its
# uncalled functions alone and its menu), the inline candidates (with
# their menu) and the static candidates open. A session of its own shows the global variables: their
# list, the direct placement with its header written, the include added to
# the sources that use them, and the duplicate functions. Then the call graph: at 100 % with main found, at 50 % and
# 200 %, drilled into the callers of digit, two marks pinned with the
# overview, exported as a bitmap (its size checked) and print-previewed.
# Two later sessions on the analysed project open the argument view of
# the call from main to weighted_sum, and the cross-reference report of
# main and the argument check of the program; a last one, with the stack
# tool switched on, shows the graph with the stack sizes and the route,
# and the summary of main opened from the graph.
#
#   analysis_smoke.sh CINSPECT SHOT_DIR
set -u
cinspect=$1 shots=$2
program=$cinspect smoke=cinspect_analysis_smoke screen=1280x900
. "$(dirname "$0")/../../../tests/xvfb_session.sh"
unset LUMLANG LUMTRA
examples=$(cd "$(dirname "$0")/../../../examples/c" && pwd)

mkdir -p "$work/demo/out"
cp "$examples/main.c" "$examples/filter.c" "$examples/filter.h" "$work/demo/"
printf 'int parse(const char *s);\nint report(int v);\nint run(void)\n{\n  return report(parse("42"));\n}\n' > "$work/demo/run.c"
# parse has a loop and an if with its else, whose rows the flow chart brackets.
printf "int digit(char c)\n{\n  return c - '0';\n}\n\nint tens(int v)\n{\n  return v * 10;\n}\n\nint parse(const char *s)\n{\n  int i;\n  int v = tens(digit(s[0])) + digit(s[1]);\n  for (i = 0; i < 2; i++) {\n    if (v > 50)\n      v = v - 1;\n    else\n      v = v + 1;\n  }\n  return v;\n}\n" > "$work/demo/parse.c"
printf "int digit(char c);\nint report(int v)\n{\n  return v > 9 ? report(v / 10) + digit('1') : v;\n}\n" > "$work/demo/report.c"
# A function defined without a prototype, called with one argument too few.
printf 'int scale();\nint legacy(void)\n{\n  return scale(2);\n}\n\nint scale(a, b)\nint a, b;\n{\n  return a * b;\n}\n' > "$work/demo/legacy.c"
# Globals for the variable views: each qualifier, a name defined in two
# sources, statics of one name in two files and a function defined twice.
printf '__direct int ticks;\n__near int level = 2;\n__far char history[64];\n__io unsigned char port;\nstatic int state;\nint average;\nint mode;\nint tick(void)\n{\n  ticks++;\n  state = level + history[0] + port;\n  mode = state;\n  return average + mode;\n}\n' > "$work/demo/state.c"
printf 'static int state;\nextern int mode;\nint tick(void)\n{\n  state = mode;\n  return state;\n}\n' > "$work/demo/state2.c"
sources="main.c filter.c run.c parse.c report.c legacy.c state.c state2.c"
# Sixty more small sources, so that the run lasts long enough to be seen.
calls=""
for i in $(seq -w 1 60); do
  printf 'int unit_%s(int v)\n{\n  return v + %d;\n}\n' "$i" "$((10#$i))" > "$work/demo/unit$i.c"
  sources="$sources unit$i.c"
  printf 'int unit_%s(int v);\n' "$i" >> "$work/demo/units.c"
  calls="$calls unit_$i(0) +"
done
printf 'int units(void)\n{\n  return%s 0;\n}\n' "$calls" >> "$work/demo/units.c"
sources="$sources units.c"
count=$(echo $sources | wc -w)
{
  echo "[Header]"
  echo "OutputDir=$work/demo/out"
  echo "FullPathName=$work/demo/demo.anp"
  echo "VersionInfo=V3.0.0.0"
  echo "[Option\\Int]"
  echo "SelectedTool=0"
  echo "[Elements\\Num]"
  echo "SrcNum=$count"
  echo "HNum=1"
  echo "[Elements\\Src]"
  i=1
  for s in $sources; do echo "File$i=$work/demo/$s*c"; i=$((i + 1)); done
  echo "[Elements\\H]"
  echo "File1=$work/demo/filter.h"
} > "$work/demo/demo.anp"

# The run of the 65 sources takes a few seconds; the sanitizers' build of
# the analyser's programs, or a loaded machine, many times as long. The
# graph opens once the dependency scan that follows the run has ended.
run_timeout=200
cat > "$work/analyse.txt" << EOF2
command 33439
until 60000 Analysing the sources of the project...
shot $shots/cinspect_analysis_run.png
until 180000 The dependency scan has ended.
shot $shots/cinspect_graph_opened.png
command 33581
command 33559
shot $shots/cinspect_call_tree.png
answer dialog 608 set 1152 digit shot $shots/cinspect_call_tree_find.png ok
command 33450
until-closed 30000
answer dialog 622 select 1014 1 screen $shots/cinspect_caller_choice.png ok
command 33565
until-closed 30000
shot $shots/cinspect_tree_caller.png
answer file $work/tree.txt
command 33584
answer dialog 608 set 1152 parse check 1154 1 ok
command 33450
command 33446
shot $shots/cinspect_tree_flow_request.png
answer dialog 606 set 1026 digit shot $shots/cinspect_flow_chart_find.png ok
answer message ok
command 33450
until-closed 30000
shot $shots/cinspect_flow_chart_found.png
command 33478
command 33581
answer dialog 608 set 1152 parse check 1154 1 ok
command 33450
command 33574
shot $shots/cinspect_tree_source.png
command 33449
shot $shots/cinspect_function_list.png
command 33571
shot $shots/cinspect_function_list_uncalled.png
command 33570
right functionListFrame/functionListView 60 30
until-menu 10000
screen $shots/cinspect_function_list_menu.png
key Escape
command 33481
shot $shots/cinspect_inline_candidates.png
right inlineCandidatesFrame/inlineCandidatesView 60 30
until-menu 10000
screen $shots/cinspect_inline_menu.png
key Escape
command 33612
shot $shots/cinspect_static_candidates.png
command 33580
answer dialog 608 set 1027 main shot $shots/cinspect_graph_find.png ok
command 33450
until-closed 30000
shot $shots/cinspect_graph_100.png
command 33457
command 33457
shot $shots/cinspect_graph_50.png
command 33491
shot $shots/cinspect_graph_200.png
command 33495
answer dialog 608 set 1027 digit ok
command 33450
command 33459
shot $shots/cinspect_graph_callers.png
command 33455
double callGraphFrame/callGraphView/graphArea 420 260
double callGraphFrame/callGraphView/graphArea 600 200
shot $shots/cinspect_graph_marks.png
answer file $work/graph.bmp
command 33498
answer dialog 57609 shot $shots/cinspect_graph_preview.png cancel
command 57609
quit
EOF2
run analyse 0 -hide "$work/demo/demo.anp"
shot_ok cinspect_analysis_run.png cinspect_call_tree.png cinspect_caller_choice.png cinspect_tree_caller.png \
  cinspect_tree_flow_request.png cinspect_flow_chart_found.png cinspect_tree_source.png cinspect_function_list.png \
  cinspect_function_list_uncalled.png cinspect_function_list_menu.png cinspect_inline_candidates.png cinspect_inline_menu.png \
  cinspect_static_candidates.png cinspect_call_tree_find.png cinspect_flow_chart_find.png cinspect_graph_find.png \
  cinspect_graph_opened.png cinspect_graph_100.png cinspect_graph_50.png cinspect_graph_200.png cinspect_graph_callers.png \
  cinspect_graph_marks.png cinspect_graph_preview.png
# The exported graph: its header's size, 1078 bytes before rows padded to 4.
if [ -s "$work/graph.bmp" ]; then
  read -r w h <<< "$(od -An -tu4 -j18 -N8 "$work/graph.bmp")"
  want=$((1078 + (w + 3) / 4 * 4 * h))
  have=$(stat -c %s "$work/graph.bmp")
  [ "$have" = "$want" ] || { echo "the exported bitmap holds $have bytes, not $want"; fail=1; }
else
  echo "the graph was not exported"; fail=1
fi
for f in main filter run parse report; do
  [ -s "$work/demo/out/$f.q" ] || { echo "the analysis left no $f.q"; ls -l "$work/demo/out"; fail=1; }
done

cat > "$work/arguments.txt" << EOF2
command 33581
answer dialog 608 set 1152 weighted_sum ok
command 33450
command 33566
shot $shots/cinspect_argument_view.png
quit
EOF2
run arguments 0 -hide "$work/demo/demo.anp"
# The global variables: the list, the direct placement with what fits
# the direct area marked and its header written, the include dependency
# view with the include added to the sources in its hidden add mode, and
# the duplicate function report.
cat > "$work/globals.txt" << EOF2
command 33581
answer message ok
command 33467
until-closed 30000
shot $shots/cinspect_global_list.png
answer message ok
command 33597
until-closed 30000
command 33629
shot $shots/cinspect_direct_view.png
answer file $work/demo/demo_direct.h
command 33624
command 33635
until-focus 10000 dependencyView
key Shift+Ctrl+F2
key Ctrl+A
answer message ok
command 33637
until-closed 30000
shot $shots/cinspect_include_view.png
command 33595
shot $shots/cinspect_duplicate_functions.png
answer message no
quit
EOF2
# The direct placement is the 513 family's: the project and the options'
# target switched to it for this session alone.
reg="$work/cfg/meridax513/registry/software/kelvora/meridax/c inspector.reg"
cp "$work/demo/demo.anp" "$work/demo.anp.742"
cp "$reg" "$work/profile.742"
sed -i -e 's/^SelectedTool=[0-9]*/SelectedTool=1/' "$work/demo/demo.anp"
printf '\n[HKEY_CURRENT_USER\\Software\\Kelvora\\Meridax\\C Inspector\\Options]\n"Target"=dword:00000001\n' >> "$reg"
# The sources the include goes into, kept with their times.
mkdir -p "$work/keep"
cp -p "$work/demo/"*.c "$work/keep/"
run globals 0 -hide "$work/demo/demo.anp"
cp "$work/demo.anp.742" "$work/demo/demo.anp"
cp "$work/profile.742" "$reg"
shot_ok cinspect_global_list.png cinspect_direct_view.png cinspect_include_view.png cinspect_duplicate_functions.png
grep -q 'extern int __direct mode;' "$work/demo/demo_direct.h" || { echo "the direct header lacks mode"; cat "$work/demo/demo_direct.h"; fail=1; }
grep -q '#include "demo_direct.h"' "$work/demo/state2.c" && [ -s "$work/demo/state2.org" ] ||
  { echo "the include was not added to state2.c with its backup"; ls "$work/demo"; fail=1; }
cp -p "$work/keep/"*.c "$work/demo/"

cat > "$work/xref.txt" << EOF2
command 33581
answer dialog 608 set 1152 main ok
command 33450
command 33464
shot $shots/cinspect_xref_report.png
command 33594
until 10000 line 4: warning
shot $shots/cinspect_argument_check.png
quit
EOF2
run xref 0 -hide "$work/demo/demo.anp"
shot_ok cinspect_argument_view.png cinspect_xref_report.png cinspect_argument_check.png

# The stack tool: the program's sources compiled by qcc513s, each into
# its stack listing in the output folder where the project finds them,
# the project's stack switch on, and the call graph's command for the
# sizes of every function with the maximum route.
for s in main.c filter.c run.c parse.c report.c; do
  (cd "$work/demo" && "$(dirname "$cinspect")/qcc513s" -cpu KQ51254 "-INF" "STACK=$work/demo/out/${s%.c}.stk" \
    "$work/demo/$s" >> "$work/qcc.log" 2>&1)
done
if [ -s "$work/demo/out/main.stk" ]; then
  # The program writes its project file with CRLF line ends.
  sed -i -e 's/^SelectedTool=0\r\?$/b_TAVR=1\r\n&/' "$work/demo/demo.anp"
  cat > "$work/stack.txt" << EOF2
answer dialog 628 ok
command 33580
until-closed 30000
answer dialog 608 set 1027 main ok
command 33450
command 33486
shot $shots/cinspect_graph_stack.png
command 33462
shot $shots/cinspect_graph_summary.png
answer message no
quit
EOF2
  run stack 0 -hide "$work/demo/demo.anp"
  shot_ok cinspect_graph_stack.png cinspect_graph_summary.png
else
  echo "qcc513s wrote no stack listing"; cat "$work/qcc.log"; fail=1
fi
grep -q '+-\[C\]run (1)' "$work/tree.txt" && grep -q 'digit' "$work/tree.txt" &&
  grep -q 'report <Recursive>' "$work/tree.txt" || { echo "the saved tree is not the program's"; cat "$work/tree.txt"; fail=1; }
exit $fail
