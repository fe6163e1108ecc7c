#!/usr/bin/env bash
# Every entry of a desktop program's menu bar run by its number with the
# window its command is meant for made active, and its effect checked: the
# dialog it opens, the window it opens or closes, the text it makes show or
# go. Each program under an Xvfb of its own, driven by a UI script made
# from its table, tests/menus/effects/PROGRAM.txt:
#
#   active NAME PATH        the window NAME of the rows: the widget of that
#                           object path is given the keys first (focus)
#   japanese FROM TO [BACK] the Japanese menus' command of a row in that
#                           range is the one before the row's (the IDE's
#                           Japanese bar holds the even ids, the English
#                           one the odd), or BACK before it (a list the
#                           two bars number in blocks); the first range
#                           that holds the row's command counts
#   COMMAND ACTIVE EFFECT [| STEP [; STEP]...]
#                           a row: the command, the window made active (-
#                           for none) and what it does:
#                             dialog N       the modal dialog N asks
#                             message        a message box asks
#                             file           a file chooser asks
#                             font           a font chooser asks
#                           (each answered Cancel)
#                             window NAME    a window of that name opens
#                                            (a bar too: docking, tool,
#                                            status, or a main window's
#                                            own tab strip)
#                             closed NAME    that window goes
#                             active NAME    that window is the active one
#                             shows TEXT     the text shows then
#                             lacks TEXT     the text shows no longer
#                             output TEXT    the text shows (an output
#                                            line of a build or a run;
#                                            waited for a minute)
#                             wrote FILE     the file (under the run's
#                                            folder) is made or written
#                                            anew, waited for a minute
#                             cascaded       the sub-windows stand one
#                                            below and right of another
#                             tiled          they stand side by side,
#                                            none over another
#                             exits          the program ends, with
#                                            status 0, before the
#                                            script's next step (the
#                                            table's last row)
#                           (several joined by &, a question first; a
#                           TEXT written "ENGLISH // JAPANESE" is the
#                           one of the run's language, for what the
#                           program says in it); the
#                           steps after the bar run once the effect is
#                           looked at (a window opened is closed again)
#
# Each step waits for the state it needs, never for a time: a row's
# command for its effect to be there (its window open, its text shown,
# its question answered), at most 10 s (a minute for a build's or a run's
# output); a wait in vain ends the program's script, and is a failure.
#
#   effects.sh BIN_DIR TEST_BIN_DIR SOURCE_DIR SHOT_DIR [PROGRAM...]
set -u
bin=$(cd "$1" && pwd) test_bin=$(cd "$2" && pwd) src=$(cd "$3" && pwd) shots=$4
shift 4
smoke=menus_effects screen=1280x900
. "$src/tests/xvfb_session.sh"
. "$src/tests/menus/demo_project.sh"
unset LUMLANG LUMTRA LANG LC_ALL LC_MESSAGES
cd "$work" || exit 1
tables=$src/tests/menus/effects

# command_of ID LANG: the command a row's id stands for in the language.
command_of() {
  local from to back
  if [ "$2" = ja ]; then
    for range in "${ja_ranges[@]}"; do
      read -r from to back <<< "$range"
      if [ "$1" -ge "$from" ] && [ "$1" -le "$to" ]; then
        echo $(($1 - ${back:-1}))
        return
      fi
    done
  fi
  echo "$1"
}

# in_lang TEXT: the text of a row's effect in the run's language ($lang):
# "ENGLISH // JAPANESE" the one or the other, any other text itself.
in_lang() {
  case $1 in
    *' // '*) if [ "$lang" = ja ]; then echo "${1#* // }"; else echo "${1%% // *}"; fi ;;
    *) echo "$1" ;;
  esac
}

# script TABLE OUT LANG: the UI script of a table's rows in the language,
# their records in OUT.
script() {
  local table=$1 out=$2 lang=$3 n=0 id active effect after kind arg
  declare -A path=()
  ja_ranges=()
  while read -r id active rest; do
    case $id in '' | '#'*) continue ;; esac
    if [ "$id" = active ]; then
      path[$active]=$rest
      continue
    fi
    if [ "$id" = japanese ]; then
      ja_ranges+=("$active $rest")
      continue
    fi
    n=$((n + 1))
    effect=${rest%%|*} after=
    [ "$effect" != "$rest" ] && after=${rest#*|}
    effect=$(echo "$effect" | sed 's/[[:space:]]*$//')
    [ "$active" != - ] && echo "focus ${path[$active]}"
    # Whatever asks takes an answer (Cancel), one for each question of the
    # row, so that another question than the row's is told rather than
    # left unanswered.
    for e in $(echo "$effect" | sed 's/[[:space:]]*&[[:space:]]*/\n/g' | cut -d' ' -f1); do
      case $e in dialog | message | file | font) echo "answer dialog any cancel" ;; esac
    done
    # A file the row is to write is not there before the run.
    while IFS= read -r e; do
      case ${e%% *} in wrote) rm -f "$work/${e#* }" ;; esac
    done < <(echo "$effect" | sed 's/[[:space:]]*&[[:space:]]*/\n/g')
    echo "command $(command_of "$id" "$lang")"
    # The command's effect waited for, each as it comes.
    while IFS= read -r e; do
      kind=${e%% *} arg=$(in_lang "${e#* }")
      case $kind in
        window) echo "until-open 10000 $arg" ;;
        active) echo "until-active 10000 $arg" ;;
        shows) echo "until 10000 $arg" ;;
        lacks) echo "until-gone 10000 $arg" ;;
        output) echo "until 60000 $arg" ;;
        wrote) echo "until-file 60000 1 $work/$arg" ;;
        # A file that never comes: the wait ends only with the program,
        # and one that outlives it has waited in vain.
        exits) echo "until-file 10000 1 $work/row$n.never" ;;
      esac
    done < <(echo "$effect" | sed 's/[[:space:]]*&[[:space:]]*/\n/g')
    echo "until-answered 10000"
    echo "opened row$n.$id $out"
    while IFS= read -r e; do
      case ${e%% *} in
        shows | lacks | output) echo "shows row$n.$id $out $(in_lang "${e#* }")" ;;
        cascaded | tiled) echo "layout row$n.$id $out" ;;
      esac
    done < <(echo "$effect" | sed 's/[[:space:]]*&[[:space:]]*/\n/g')
    if [ -n "$after" ]; then
      echo "$after" | tr ';' '\n' | sed 's/^[[:space:]]*//'
      # What the steps after the row closed is none of the next row's.
      while IFS= read -r e; do
        case ${e%% *} in window) echo "until-closed 10000 ${e#* }" ;; esac
      done < <(echo "$effect" | sed 's/[[:space:]]*&[[:space:]]*/\n/g')
      echo "until-answered 10000"
      echo "opened after$n.$id /dev/null"
    fi
  done < "$table"
}

# arranged KIND LAYOUT: whether a layout step's record ("NAME X,Y WxH;
# ...") shows the sub-windows cascaded (each one further right and down
# than the one before, in the area's order or its reverse) or tiled (no
# two overlapping), two at least.
arranged() {
  echo "$2" | tr ';' '\n' | awk -v kind="$1" '
    { if (split($2, p, ",") != 2 || split($3, d, "x") != 2) next
      n++; x[n] = p[1]; y[n] = p[2]; w[n] = d[1]; h[n] = d[2] }
    END {
      if (n < 2) exit 1
      if (kind == "cascaded") {
        up = 1; down = 1
        for (i = 2; i <= n; i++) {
          if (!(x[i] > x[i-1] && y[i] > y[i-1])) up = 0
          if (!(x[i] < x[i-1] && y[i] < y[i-1])) down = 0
        }
        exit (up || down) ? 0 : 1
      }
      for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++)
        if (x[i] < x[j] + w[j] && x[j] < x[i] + w[i] && y[i] < y[j] + h[j] && y[j] < y[i] + h[i]) exit 1
      exit 0
    }'
}

# check TABLE OUT: each row's record against its effects.
check() {
  local table=$1 out=$2 n=0 id active effects effect kind arg record shown want line
  while read -r id active rest; do
    case $id in '' | '#'* | active | japanese) continue ;; esac
    n=$((n + 1))
    effects=${rest%%|*}
    effects=$(echo "$effects" | sed 's/[[:space:]]*$//')
    record=$(grep "^row$n\.$id: " "$out" | grep -v ': shows \|: does not show \|: layout ' | head -n1)
    shown=$(grep "^row$n\.$id: shows \|^row$n\.$id: does not show " "$out" | head -n1)
    while IFS= read -r effect; do
      kind=${effect%% *} arg=$(in_lang "${effect#* }") line=$record
      case $kind in
        dialog) want=" dialog $arg;" ;;
        message) want=" message box" ;;
        file) want=" file dialog;" ;;
        window) want=" window $arg;" ;;
        closed) want=" closed $arg;" ;;
        active) want=" active $arg" ;;
        font) want=" font dialog;" ;;
        shows | output) line=$shown want="row$n.$id: shows $arg" ;;
        wrote)
          line="$arg: $(ls -l --time-style=+ "$work/$arg" 2> /dev/null || echo none)" want=""
          [ -s "$work/$arg" ] || want="$arg, made"
          ;;
        cascaded | tiled)
          line=$(grep "^row$n\.$id: layout " "$out" | head -n1)
          if arranged "$kind" "${line#*: layout }"; then want=""; else want="$kind"; fi
          ;;
        lacks) line=$shown want="row$n.$id: does not show $arg" ;;
        exits)
          # The program ended before the row's record; its status is the
          # run's own.
          if [ -n "$record" ]; then want="ended"; else want=""; fi
          ;;
        *) echo "$(basename "$table") row $n: no effect $kind"; fail=1; continue ;;
      esac
      [ -z "$want" ] && continue
      case "$line" in
        *"$want"*) ;;
        *) echo "$(basename "$table") row $n, command $id with $active active: not $effect but ${line:-nothing recorded}"; fail=1 ;;
      esac
    done < <(echo "$effects" | sed 's/[[:space:]]*&[[:space:]]*/\n/g')
  done < "$table"
}

# effects NAME LANG [ARGS...]: $program run in LANG (en, or ja with
# $japanese, an assignment, in its environment) by $work/NAME.pre's
# steps, then the rows of its table.
effects() {
  local name=$1 lang=$2
  local out=$work/${name}_${lang}_effects.txt
  shift 2
  : > "$out"
  {
    [ -f "$work/$name.pre" ] && cat "$work/$name.pre"
    echo "opened start /dev/null"
    script "$tables/$name.txt" "$out" "$lang"
    [ -f "$work/$name.post" ] && cat "$work/$name.post"
    echo "quit"
  } > "$work/${name}_${lang}.txt"
  if [ "$lang" = ja ]; then
    env "$japanese" M513_UI_SCRIPT="$work/${name}_${lang}.txt" timeout "${run_timeout:-120}" "$program" "$@" \
      > "$work/${name}_${lang}.out" 2>&1 || { echo "${name}_$lang: exit status $?"; cat "$work/${name}_${lang}.out"; fail=1; }
    waited_in_vain "$work/${name}_${lang}.out" && { echo "${name}_${lang}: the script waited in vain"; cat "$work/${name}_${lang}.out"; fail=1; }
  else
    run "${name}_$lang" 0 "$@"
  fi
  check "$tables/$name.txt" "$out"
  [ -n "${MENUS_KEEP:-}" ] && cp "$out" "$work/${name}_${lang}.txt" "$work/${name}_${lang}.out" "$MENUS_KEEP/"
}

programs=" $* "
# A program asked for without a table is a test that tests nothing.
for p in $programs; do
  [ -f "$tables/$p.txt" ] || { echo "no table of $p"; exit 1; }
done
wanted() { [ -z "${programs// /}" ] || [[ "$programs" == *" $1 "* ]]; }
examples=$src/examples/c

# The IDE with the modules its first start registers, the C example as a
# workspace (made with prjrun) and its main.c in the editor.
if wanted Hq513s; then
  program=$bin/Hq513s japanese=LUMLANG=SJIS
  printf 'until-open 30000 UxoEdChildFrm\nuntil-open 30000 project_frame\nuntil-idle 30000\n' > Hq513s.pre
  printf 'answer message no\nanswer message no\n' > Hq513s.post
  # Each language from the same workspace: the rows build, save and
  # close it.
  for lang in en ja; do
    rm -rf c && mkdir -p c && cp "$examples/"{main.c,filter.c,filter.h,stack.asm} c/ && (
      cd c && "$bin/prjrun" new app.prj --chip KQ51242 &&
        "$bin/prjrun" add app.prj "$(dirname "$bin")/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm
    ) > prj.out 2>&1 || { echo "the C example's project was not made"; cat prj.out; fail=1; }
    effects Hq513s $lang "$work/c/app.wsp" "$work/c/main.c"
  done
fi

# The windowed debugger on the fast simulator.
if wanted dbgwin; then
  program=$bin/dbgwin japanese=LUMLANG=SJIS
  printf 'until-open 30000 debugWindow4098\nuntil-idle 30000\n' > dbgwin.pre
  for lang in en ja; do effects dbgwin $lang --answer yes Wv513f3; done
fi

# The analyser with a project of the example's sources and main.c in its
# editor.
if wanted CINSPECT; then
  program=$bin/CINSPECT japanese=LUMLANG=SJIS
  mkdir -p demo
  printf 'until-open 30000 editorChild\nuntil-open 30000 frame5006\n' > CINSPECT.pre
  printf 'answer message no\nanswer message no\n' > CINSPECT.post
  for lang in en ja; do
    cp "$examples/main.c" "$examples/filter.c" "$examples/filter.h" demo/
    demo_project "$work/demo"
    effects CINSPECT $lang -HIDE "$work/demo/demo.anp" "$work/demo/main.c"
  done
fi

# The checker with main.c in its source view (its first start shows the
# tips).
if wanted cverify; then
  program=$bin/cverify japanese=LUMLANG=SJIS
  printf 'answer dialog 829 ok\nuntil-answered 30000\nuntil-open 30000 editorChild\n' > cverify.pre
  printf 'answer message no\nanswer message no\n' > cverify.post
  mkdir -p checked
  for lang in en ja; do
    cp "$examples/main.c" "$examples/filter.h" checked/
    effects cverify $lang "$work/checked/main.c"
  done
fi

# The RAM log viewer over a log the tests' generator writes.
if wanted ramview; then
  program=$bin/ramview japanese=LUMLANG=SJIS
  "$test_bin/ramview_loggen" "$work/trace.srl" 32 || { echo "no log"; fail=1; }
  echo "until-open 30000 toolbar128" > ramview.pre
  for lang in en ja; do effects ramview $lang "$work/trace.srl"; done
fi

# The monitor tools over their fixtures' series lists.
for tool in monload lanaddr; do
  wanted $tool || continue
  toolbar=toolbar128
  [ $tool = lanaddr ] && toolbar=toolbar100
  program=$bin/$tool japanese=LANG=ja_JP.UTF-8
  echo "until-open 30000 $toolbar" > $tool.pre
  for lang in en ja; do LUMTRA=$src/targets/montools/$tool/tests/root effects $tool $lang; done
done

exit "$fail"
