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
#                             floated NAME   that bar, shown, floats
#                                            as a window of its own
#                             docked NAME    that bar docks again
#                             active NAME    that window is the active one
#                             clicked NAME   a click in the middle of the
#                                            widget NAME (a path as for
#                                            drag) is made first: a mode
#                                            the command entered takes it
#                             shows TEXT     the text shows then
#                             lacks TEXT     the text shows no longer
#                             output TEXT    the text shows (an output
#                                            line of a build or a run;
#                                            waited for a minute)
#                             wrote FILE     the file (under the run's
#                                            folder) is made or written
#                                            anew, waited for a minute
#                             grew FILE      the file (under the run's
#                                            folder) holds more bytes
#                                            than when the run began (an
#                                            input written anew), waited
#                                            for a minute
#                             gone FILE      the file (under the run's
#                                            folder, not there before
#                                            it) is not there when the
#                                            program has ended: a run
#                                            stopped before it made it
#                             holds FILE TEXT
#                                            the file (under the run's
#                                            folder), there before, holds
#                                            the text (it is written
#                                            anew), waited for a minute
#                             cascaded       the sub-windows stand one
#                                            below and right of another
#                             tiled          they stand side by side,
#                                            none over another
#                             checked ID     the menu entry of command ID
#                             unchecked ID   shows its check mark, or not
#                             enabled ID     the menu entry of command ID
#                             disabled ID    can be run, or not (after the
#                                            menus' update pass, the
#                                            submenus' too; ID the
#                                            English bar's, as a row's
#                                            command is)
#                             idle           the run the command ended
#                                            is over: the program tells
#                                            no run under way (a halt)
#                             exits          the program ends, with
#                                            status 0, before the
#                                            script's next step (the
#                                            table's last row; up to
#                                            two questions of unsaved
#                                            work answered No)
#                           (several joined by &, a question first; a
#                           text "ENGLISH ~ JAPANESE" is the one of the
#                           run's language); the
#                           steps after the bar run once the effect is
#                           looked at (a window opened is closed again),
#                           $WORK in them standing for the run's folder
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
. "$src/tests/example_c_workspace.sh"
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

# in_language LANG TEXT: the text of a row's effect in the language, of
# its two forms "ENGLISH ~ JAPANESE" (one form is both).
in_language() {
  case $2 in
    *' ~ '*) if [ "$1" = ja ]; then echo "${2#* ~ }"; else echo "${2%% ~ *}"; fi ;;
    *) echo "$2" ;;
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
      case $e in
        dialog | message | file | font) echo "answer dialog any cancel" ;;
        # What the end asks of unsaved work is answered No: the run's
        # files are not the program's to keep.
        exits) printf 'answer message no\nanswer message no\n' ;;
      esac
    done
    # A file the row is to write is not there before the run.
    while IFS= read -r e; do
      case ${e%% *} in wrote | gone) rm -f "$work/${e#* }" ;; esac
    done < <(echo "$effect" | sed 's/[[:space:]]*&[[:space:]]*/\n/g')
    echo "command $(command_of "$id" "$lang")"
    # The command's effect waited for, each as it comes.
    while IFS= read -r e; do
      kind=${e%% *} arg=$(in_language "$lang" "${e#* }")
      case $kind in
        clicked) echo "drag $arg 0 0" ;;
        window) echo "until-open 10000 $arg" ;;
        active) echo "until-active 10000 $arg" ;;
        shows) echo "until 10000 $arg" ;;
        lacks) echo "until-gone 10000 $arg" ;;
        output) echo "until 60000 $arg" ;;
        idle) echo "until-idle 10000" ;;
        wrote) echo "until-file 60000 1 $work/$arg" ;;
        grew)
          stat -c %s "$work/$arg" > "$work/row$n.size" 2> /dev/null || echo 0 > "$work/row$n.size"
          echo "until-file 60000 $(($(cat "$work/row$n.size") + 1)) $work/$arg"
          ;;
        holds) echo "until-holds 60000 $work/$arg" ;;
        # A file that never comes: the wait ends only with the program,
        # and one that outlives it has waited in vain.
        exits) echo "until-file 10000 1 $work/row$n.never" ;;
      esac
    done < <(echo "$effect" | sed 's/[[:space:]]*&[[:space:]]*/\n/g')
    echo "until-answered 10000"
    echo "opened row$n.$id $out"
    while IFS= read -r e; do
      case ${e%% *} in
        shows | lacks | output) echo "shows row$n.$id $out $(in_language "$lang" "${e#* }")" ;;
        cascaded | tiled) echo "layout row$n.$id $out" ;;
        checked | unchecked | enabled | disabled) echo "state row$n.$id $out $(command_of "${e#* }" "$lang")" ;;
      esac
    done < <(echo "$effect" | sed 's/[[:space:]]*&[[:space:]]*/\n/g')
    if [ -n "$after" ]; then
      echo "$after" | tr ';' '\n' | sed 's/^[[:space:]]*//' | sed "s|\\\$WORK|$work|g"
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

# check TABLE OUT LANG: each row's record against its effects.
check() {
  local table=$1 out=$2 lang=$3 n=0 id active effects effect kind arg record shown want line
  while read -r id active rest; do
    case $id in '' | '#'* | active | japanese) continue ;; esac
    n=$((n + 1))
    effects=${rest%%|*}
    effects=$(echo "$effects" | sed 's/[[:space:]]*$//')
    record=$(grep "^row$n\.$id: " "$out" | grep -v ': shows \|: does not show \|: layout \|: state ' | head -n1)
    shown=$(grep "^row$n\.$id: shows \|^row$n\.$id: does not show " "$out" | head -n1)
    while IFS= read -r effect; do
      kind=${effect%% *} arg=$(in_language "$lang" "${effect#* }") line=$record
      case $kind in
        dialog) want=" dialog $arg;" ;;
        message) want=" message box" ;;
        file) want=" file dialog;" ;;
        window) want=" window $arg;" ;;
        closed) want=" closed $arg;" ;;
        floated) want=" floated $arg;" ;;
        docked) want=" docked $arg;" ;;
        active) want=" active $arg" ;;
        clicked) continue ;;
        font) want=" font dialog;" ;;
        # A row may look for several texts: each its own record.
        shows | output)
          want="row$n.$id: shows $arg"
          line=$(grep -F -x -- "$want" "$out" | head -n1)
          line=${line:-$shown}
          ;;
        wrote)
          line="$arg: $(ls -l --time-style=+ "$work/$arg" 2> /dev/null || echo none)" want=""
          [ -s "$work/$arg" ] || want="$arg, made"
          ;;
        gone)
          line="$arg: $(ls -l --time-style=+ "$work/$arg" 2> /dev/null)" want=""
          [ -e "$work/$arg" ] && want="$arg, gone"
          ;;
        grew)
          line="$arg: $(stat -c %s "$work/$arg" 2> /dev/null || echo none) bytes" want=""
          [ "$(stat -c %s "$work/$arg" 2> /dev/null || echo 0)" -gt "$(cat "$work/row$n.size" 2> /dev/null || echo 0)" ] ||
            want="$arg, grown"
          ;;
        # Its wait is its check (a later row may move the file): one in
        # vain failed the run.
        holds) continue ;;
        cascaded | tiled)
          line=$(grep "^row$n\.$id: layout " "$out" | head -n1)
          if arranged "$kind" "${line#*: layout }"; then want=""; else want="$kind"; fi
          ;;
        lacks)
          want="row$n.$id: does not show $arg"
          line=$(grep -F -x -- "$want" "$out" | head -n1)
          line=${line:-$shown}
          ;;
        checked | unchecked | enabled | disabled)
          line=$(grep "^row$n\.$id: state $(command_of "$arg" "$lang") " "$out" | head -n1)
          # A word of its own: "checked" is a part of "unchecked".
          case "$line " in
            *" $kind "*) ;;
            *) echo "$(basename "$table") row $n, command $id with $active active: not $effect but ${line:-nothing recorded}"; fail=1 ;;
          esac
          continue
          ;;
        # The wait for the end of the run is the check: one in vain fails
        # the script.
        idle) continue ;;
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
  check "$tables/$name.txt" "$out" "$lang"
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
# workspace (made with prjrun) and its main.c in the editor; the program
# built (hqrun) for the debugger's rows, whose session runs on the
# simulator by the example's set-up file, on to main.
if wanted Hq513s; then
  program=$bin/Hq513s japanese=LUMLANG=SJIS
  printf 'until-open 30000 UxoEdChildFrm\nuntil-open 30000 project_frame\nuntil-idle 30000\n' > Hq513s.pre
  printf 'answer message no\nanswer message no\n' > Hq513s.post
  # Each language from a workspace of its own: the rows build, save and
  # close it.
  for lang in en ja; do
    example_c_workspace "$bin" "$examples" || fail=1
    effects Hq513s $lang "$work/c/app.wsp" "$work/c/main.c"
  done
fi

# The windowed debugger on the fast simulator, with a program loaded that
# calls a function for ever; the table loads another later that names the
# kernel's words that offer the task and system-call break pages (both
# built as the dbgwin smokes build theirs).
if wanted dbgwin; then
  program=$bin/dbgwin japanese=LUMLANG=SJIS
  printf 'int count;\nvoid tick(void) { count++; }\nint main(void) { for (;;) tick(); }\n' > ticks.c
  printf 'int k53_tskdbg1;\nint k53_d_brkflg;\nint main(void) { for (;;) ; }\n' > kernel.c
  (
    src=$src/tools/dbgwin/tests lib=$(dirname "$bin")/lib/513
    . "$src/watched_program.sh" && build_c_program ticks.abs ticks.c && build_c_program kernel.abs kernel.c
  ) > programs.out 2>&1 || { echo "the programs to debug were not made"; cat programs.out; fail=1; }
  printf 'until-open 30000 debugWindow8192\nuntil-idle 30000\n' > dbgwin.pre
  for lang in en ja; do effects dbgwin $lang --answer yes --mcu KQ51242 Wv513f3 -c "LOAD ticks.abs"; done
  # The emulator's commands on the scripted emulator as model 328.
  printf 'WvdiEnvGetMonitorID 328\nWvdiEnvGetChip 64\nWvdiInitReadMonInf 0 0=0,3\nWvdiRamChkGetMaxChannel 16\n' > emulator.script
  printf 'until-open 30000 debugWindow4098\nuntil-idle 30000\n' > dbgwin.emulator.pre
  for lang in en ja; do
    M513_SCRIPTED_EMULATOR=$work/emulator.script effects dbgwin.emulator $lang --answer yes "$test_bin/scripted_emulator.so"
  done
  # As model 336, in a tool root of its own: the boot-ROM image the model
  # loads at its start, and a CPU information whose KQ5F782 has power-on
  # debugging (column 45).
  mkdir -p emu/lib/513/BootROM && cp "$test_bin/scripted_emulator.so" emu/ &&
    printf 'S00B0000424F4F5420563031E9\n' > emu/lib/513/BootROM/KQ5F782_0000_E.mhx &&
    awk -F, -v OFS=, '$1 == "KQ5F782" { $46 = 1 } 1' "$(dirname "$bin")/lib/513/513.csv" > emu/lib/513/513.csv
  printf 'WvdiEnvGetMonitorID 336\nWvdiEnvGetChip 80\n' > model336.script
  printf 'until-open 30000 debugWindow4098\nuntil-idle 30000\n' > dbgwin.model336.pre
  for lang in en ja; do
    printf '[Debug Type]\r\nType=0\r\nVirtual CPU File=scripted_emulator.so\r\nMonitor Load=0\r\nMonitor Combination Version=10100\r\nMcu Name=KQ5F782\r\nMonitor Select Count=1\r\nMonitor Connect Condition0=1\r\nMonitor Combination0=1/2/3:RAM Checker,4/5:Trace Enhancement\r\n[Device]\r\nCommunication=USB\r\n' > model336.sup
    M513_SCRIPTED_EMULATOR=$work/model336.script effects dbgwin.model336 $lang --answer yes --mcu KQ5F782 \
      --setup "$work/model336.sup" "$work/emu/scripted_emulator.so"
  done
fi

# The analyser with a project of the example's sources and main.c in its
# editor.
if wanted CINSPECT; then
  program=$bin/CINSPECT japanese=LUMLANG=SJIS
  mkdir -p demo
  printf 'until-open 30000 editorChild\nuntil-open 30000 frame5006\n' > CINSPECT.pre
  # A project of many small sources, whose analysis and compile last long
  # enough to be stopped while they run.
  mkdir -p units
  {
    printf '[Header]\nOutputDir=%s\nFullPathName=%s\nVersionInfo=V3.0.0.0\n' "$work/units" "$work/units/units.anp"
    printf '[Option\\Int]\nSelectedTool=1\n[Elements\\Num]\nSrcNum=300\nHNum=0\n[Elements\\Src]\n'
    for i in $(seq -w 1 300); do
      printf 'int unit_%s(int v)\n{\n  return v + 1;\n}\n' "$i" > "units/unit$i.c"
      echo "File$((10#$i))=$work/units/unit$i.c*c"
    done
  } > units/units.anp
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
  # A source long enough for a check or a compile to be stopped while
  # it runs.
  awk 'BEGIN { for (i = 0; i < 300000; i++) printf "#define M%d (%d + M%d)\n", i, i, int(i / 2)
               print "int m(void) { return 0; }" }' > checked/slow.c
  # One with findings of two more codes.
  printf 'static int same(int a, int b) {\n  if (a = b) return 1;\n  return 0;\n}\n' > checked/extra.c
  for lang in en ja; do
    cp "$examples/main.c" "$examples/filter.c" "$examples/filter.h" checked/
    rm -rf projects
    effects cverify $lang "$work/checked/main.c"
  done
fi

# grow_log LOG RECORDS: once the first row's record is there, the log
# gets the blocks of grown.srl beyond its own 32 (for Refresh to count),
# and trace.grown tells the script so.
grow_log() {
  local _ size
  for _ in $(seq 1200); do
    grep -q '^row1\.' "$2" 2> /dev/null && break
    sleep 0.05
  done
  size=$(stat -c %s "$1") || return 0
  tail -c +$((size + 1)) "$work/grown.srl" >> "$1" && : > "$work/trace.grown"
}

# The RAM log viewer over a log the tests' generator writes, one for each
# language (the viewer keeps a log's cursor for its next opening).
if wanted ramview; then
  program=$bin/ramview japanese=LUMLANG=SJIS
  "$test_bin/ramview_loggen" "$work/grown.srl" 40 || { echo "no log"; fail=1; }
  echo "until-open 30000 toolbar128" > ramview.pre
  for lang in en ja; do
    "$test_bin/ramview_loggen" "$work/trace_$lang.srl" 32 || { echo "no log"; fail=1; }
    rm -f "$work/trace.grown" "$work/ramview_${lang}_effects.txt"
    grow_log "$work/trace_$lang.srl" "$work/ramview_${lang}_effects.txt" &
    effects ramview $lang "$work/trace_$lang.srl"
    wait $!
  done
fi

# The monitor loader over its fixture's series list.
if wanted monload; then
  program=$bin/monload japanese=LANG=ja_JP.UTF-8
  echo "until-open 30000 toolbar128" > monload.pre
  for lang in en ja; do LUMTRA=$src/targets/montools/monload/tests/root effects monload $lang; done
fi

# lan_stand_ins RECORDS: the emulator's stand-in on the simulated bus
# for lanaddr's Read and then for its Set, a session each (each starts
# from sequence 0): the first once the Read without one is recorded, the
# second once the first has ended; lan.ready.N tells the script each is
# there. Without the Read's record nothing starts.
lan_stand_ins() {
  local _ n pid
  for _ in $(seq 1200); do
    grep -q '^row[0-9]*\.3024: ' "$1" 2> /dev/null && break
    sleep 0.05
  done
  grep -q '^row[0-9]*\.3024: ' "$1" 2> /dev/null || return 0
  for n in 1 2; do
    : > lan.addr
    "$test_bin/fakeice" usb "$work/bus/dev1" --model flash --lan-setting 3 --log "$work/lan$n.log" \
      --idle 10000 > lan.addr 2> lan.err &
    pid=$!
    for _ in $(seq 1200); do [ -s lan.addr ] && break; sleep 0.05; done
    : > "lan.ready.$n"
    # It ends half a second after the host closes.
    wait_job_end "$pid" 1200
    end_job "$pid"
  done
}

# The LAN-address program over a list of one emulator, which answers on
# the simulated USB bus: a Read over the machine's serial port would
# wait out the exchange's bounds on whatever device is there.
if wanted lanaddr; then
  program=$bin/lanaddr japanese=LANG=ja_JP.UTF-8
  mkdir -p lanroot/lib/513 bus
  printf '[DbgList]\nDebugger0=0,EQ7098,RS/9600/19200,1,0,0,3\nDebugger1=0,EQ7098,LAN,1,0,0,0\n' \
    > lanroot/lib/513/wd513.def
  echo "until-open 30000 toolbar100" > lanaddr.pre
  for lang in en ja; do
    rm -f lan.ready.* lan1.log lan2.log "$work/lanaddr_${lang}_effects.txt"
    lan_stand_ins "$work/lanaddr_${lang}_effects.txt" &
    M513_USB_SIM=$work/bus LUMTRA=$work/lanroot effects lanaddr $lang
    wait $!
    # The Set's frame reached the stand-in of its session.
    grep -q '^usb-write 26$' lan2.log 2> /dev/null ||
      { echo "lanaddr_$lang: the Set sent no frame: $(cat lan2.log 2> /dev/null)"; fail=1; }
  done
fi

exit "$fail"
