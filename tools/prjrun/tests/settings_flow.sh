#!/bin/bash
# prjrun on the settings other modules change: a tool's output line led to
# its source line, single options set on the C example with the project
# then built by the suite's tools.
#   settings_flow.sh PRJRUN BIN_DIR SOURCE_DIR STAND_IN_PROVIDER EMPTY_PROVIDER
set -u
PRJRUN=$1 BIN=$2 SRC=$3 PROVIDER=$4 EMPTY=$5
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT
fails=0
fail() { echo "FAIL: $*"; fails=$((fails + 1)); }
export XDG_CONFIG_HOME=$WORK/config LUMTRA=$(dirname "$BIN") TMP=$WORK PATH=$BIN:/usr/bin:/bin
run() { "$PRJRUN" "$@" > "$WORK/out" 2> "$WORK/err"; echo $? > "$WORK/rc"; }
rc() { cat "$WORK/rc"; }
# An option file as lines without their carriage returns.
optf() { tr -d '\r' < "Debug/OPT/app.$1"; }
has() { optf "$1" | grep -qxF -- "$2"; }

P="$WORK/my c"
mkdir -p "$P/my inc" && cp "$SRC"/examples/c/{main.c,filter.c,filter.h,stack.asm} "$P"/ && cd "$P" || exit 1
run new app.prj --chip KQ51242
[ "$(rc)" = 0 ] || fail "new: $(cat "$WORK/err")"
run add app.prj "$LUMTRA/lib/513/crt0_513.obj" main.c filter.c filter.h stack.asm
run options app.prj linker --other "-sc CODE+DCONST+CONST_*+DIRCONST+CONST+DTRANS+DCLEAR=_ROM_1_,DIRDATA+DIRINIT+INIT+DATA+CINIT+STACK=0x190"

# The error scan: the compiler's own line for a faulty source, a name that
# is not there, a line that names no file, and one that matches nothing.
printf 'int f(void) { return x; }\n' > bad.c
line=$("$BIN/qcc513s" -cpu KQ51242 "$P/bad.c" 2>&1 | grep '^\*\*\*' | head -1)
run scan-line app.prj "$line"
[ "$(rc)" = 0 ] && [ "$(head -1 "$WORK/out")" = 7 ] || fail "scan of '$line': $(cat "$WORK/out")"
grep -qxF "file: $P/bad.c" "$WORK/out" && grep -qxF "line: 1" "$WORK/out" && grep -qx "help: E[0-9]*C" "$WORK/out" ||
  fail "scan found: $(cat "$WORK/out")"
run scan-line app.prj "*** main.c(22) E0105L: Undefined"
grep -qxF "file: main.c" "$WORK/out" || fail "a name relative to the project: $(cat "$WORK/out")"
run scan-line app.prj "*** gone.c(3) E4062C: x"
[ "$(head -1 "$WORK/out")" = 4 ] || fail "a missing file falls through: $(cat "$WORK/out")"
# A quote behind the name: the file found is the one that opens.
run scan-line app.prj "*** main.c\"(22) E0105L: Undefined"
grep -qxF "file: main.c" "$WORK/out" || fail "a quoted name: $(cat "$WORK/out")"
run scan-line app.prj "nothing to see"
[ "$(cat "$WORK/out")" = 0 ] || fail "no match: $(cat "$WORK/out")"
long=$(head -c 100000 /dev/zero | tr '\0' '(')
start=$(date +%s%N)
run scan-line app.prj "*** $long"
[ $((($(date +%s%N) - start) / 1000000)) -lt 2000 ] || fail "a long line of terminators took too long"
[ "$(cat "$WORK/out")" = 0 ] || fail "long line: $(head -c 200 "$WORK/out")"
rm -f bad.c

# The setters: each option file written again.
run option app.prj include "my inc" "$P/my inc"
[ "$(rc)" = 0 ] || fail "include: $(cat "$WORK/err")"
has opc '-I "my inc"' && has opc "-I \"$P/my inc\"" || fail "include paths not in the option file: $(optf opc)"
run option app.prj include --tool assembler --replace "my inc"
has opa '-I "my inc"' || fail "assembler include: $(optf opa)"
run option app.prj model LARGE
has opc '-model LARGE' || fail "model: $(optf opc)"
run option app.prj model SMALL
run option app.prj entry __start
run option app.prj autolocate off
optf opl | grep -q -- '^-AL' && fail "autolocate off left the switch"
run option app.prj banks 0
has opl '-rg 0' || fail "banks: $(optf opl)"
run option app.prj maplist on
optf opl | grep -q -- '^-m ' || fail "map list: $(optf opl)"
has opl '-e __start' || fail "entry: $(optf opl)"
for bad in "model HUGE" "autolocate x" "banks 99" "maplist maybe" "size 3" "include --tool linker x"; do
  # shellcheck disable=SC2086
  run option app.prj $bad
  [ "$(rc)" = 1 ] || fail "option $bad: exit $(rc)"
done
# What the setters wrote, the tools take.
run build app.prj
[ "$(rc)" = 0 ] || fail "build after the setters: $(cat "$WORK/out")"
[ -f Debug/LST/app.mp1 ] || fail "no map list"

# Saved under another name: the copy and its data file, the workspace
# naming it; another project's name and the old format over the
# workspace-format file are refused.
run saveas app.wsp app.prj copy.prj
[ "$(rc)" = 0 ] && [ -f copy.prj ] && [ -f copy.dat ] || fail "saveas: $(rc) $(cat "$WORK/err")"
tr -d '\r' < app.wsp | grep -qx "FILE-0=copy.prj" || fail "the workspace does not name the copy: $(cat app.wsp)"
run show app.wsp
grep -q "^project copy.prj kind 1 format 2" "$WORK/out" || fail "show after saveas: $(cat "$WORK/out")"
run saveas app.wsp copy.prj copy.prj --format 1
[ "$(rc)" = 2 ] && grep -q "E4314W" "$WORK/err" || fail "old format over itself: $(rc) $(cat "$WORK/err")"
run saveas app.wsp copy.prj old.prj --format 1
[ "$(rc)" = 0 ] && [ -f old.prj ] || fail "old format under a new name: $(rc) $(cat "$WORK/err" "$WORK/out"); $(ls)"
run --answer cancel saveas app.wsp old.prj copy.prj
[ "$(rc)" = 2 ] && grep -q "I0224W" "$WORK/err" || fail "overwrite refused: $(rc) $(cat "$WORK/err")"
run saveas app.wsp old.prj copy.prj --format 3
[ "$(rc)" = 1 ] || fail "a format that is none: $(rc)"
run build app.wsp
[ "$(rc)" = 0 ] || fail "build of the project saved as old.prj: $(cat "$WORK/out")"

# Source control through the stand-in provider, which keeps its statuses
# in a file from run to run; its dialog is answered from --answer.
export M513_SCC_STATE=$WORK/scc_state M513_SCC_LOG=$WORK/scc_log
status() { "$PRJRUN" scc app.wsp status "$@" --scc-provider "$PROVIDER" 2> "$WORK/err" | awk '{ print $1 }' | tr '\n' ' '; }
run --answer yes scc app.wsp add main.c filter.c --scc-provider "$PROVIDER"
[ "$(rc)" = 0 ] || fail "scc add: $(rc) $(cat "$WORK/err")"
[ "$(status main.c filter.c stack.asm)" = "1 1 0 " ] || fail "status after add: $(status main.c filter.c stack.asm)"
grep -q "^SccOpenProject .* $P 1$" "$WORK/scc_log" || fail "the project was not bound in its folder: $(cat "$WORK/scc_log")"
run --answer yes scc app.wsp checkout main.c --scc-provider "$PROVIDER"
[ "$(status main.c)" = "3 " ] || fail "status after checkout: $(status main.c)"
run --answer cancel scc app.wsp checkin main.c --scc-provider "$PROVIDER"
[ "$(rc)" = 2 ] && [ "$(status main.c)" = "3 " ] || fail "a cancelled check-in: $(rc) $(status main.c)"
run --answer yes scc app.wsp checkin main.c --scc-provider "$PROVIDER"
[ "$(rc)" = 0 ] && [ "$(status main.c)" = "1 " ] || fail "check-in: $(rc) $(status main.c)"
# Saved first: a data file older than one of its entries (here one stamped
# a year ahead, the file an hour old) is written again before the
# operation, and only with --save-before.
data=$P/old.dat
[ -f "$data" ] || fail "no data file of the active project: $(ls "$P")"
ahead=$(( $(date +%s) + 31536000 ))
awk -v t="$ahead" 'stamp { sub(/[0-9]+/, t); stamp = 0; done = 1 } /^\$time\r?$/ && !done { stamp = 1 } { print }' \
  "$data" > "$WORK/dat" && cat "$WORK/dat" > "$data" && touch -d '1 hour ago' "$data"
grep -q "^$ahead" "$data" || fail "no stamp ahead in the data file"
written() { [ "$(stat -c %Y "$data")" -gt "$(( $(date +%s) - 600 ))" ]; }
run --answer yes scc app.wsp checkout "$data" --scc-provider "$PROVIDER"
! written || fail "the data file was written without --save-before"
run --answer yes scc app.wsp checkout "$data" --scc-provider "$PROVIDER" --save-before
written && grep -q "^$ahead" "$data" || fail "the data file was not saved first: $(rc) $(cat "$WORK/err")"
run --answer yes scc app.wsp remove filter.c --scc-provider "$PROVIDER"
[ "$(status filter.c)" = "64 " ] || fail "status after remove: $(status filter.c)"
# Without any path, every file of the active project, its own first.
run scc app.wsp status --scc-provider "$PROVIDER"
[ "$(head -1 "$WORK/out")" = "0 $P/old.prj" ] || fail "status of the project: $(cat "$WORK/out")"
# Files the provider fetches go into the active project: one in the
# project's folder, one in a folder of its own.
printf 'int fetched;\n' > fetched.c
mkdir -p "$WORK/shared" && printf 'int lib;\n' > "$WORK/shared/lib.c"
M513_SCC_FETCH="\\fetched.c|$WORK/shared/lib.c" run scc app.wsp fetch --scc-provider "$PROVIDER"
[ "$(rc)" = 0 ] || fail "scc fetch: $(rc) $(cat "$WORK/err")"
"$PRJRUN" show app.wsp > "$WORK/show" 2>&1
grep -q "fetched.c" "$WORK/show" && grep -q "shared/lib.c" "$WORK/show" || fail "fetched files not in the project: $(cat "$WORK/show")"
grep -q "^SccAddFromScc freed$" "$WORK/scc_log" || fail "the provider's list was not handed back: $(cat "$WORK/scc_log")"
# Refused: no provider, one that exports nothing, a file of no project,
# an operation that is none.
run scc app.wsp status main.c
[ "$(rc)" = 2 ] && grep -q "no source-control provider" "$WORK/err" || fail "no provider: $(rc) $(cat "$WORK/err")"
run scc app.wsp status main.c --scc-provider "$EMPTY"
[ "$(rc)" = 2 ] && grep -q "E4755W" "$WORK/err" || fail "a provider without functions: $(rc) $(cat "$WORK/err")"
run scc app.wsp status elsewhere.c --scc-provider "$PROVIDER"
[ "$(rc)" = 2 ] && grep -q "E4138W" "$WORK/err" || fail "a file of no project: $(rc) $(cat "$WORK/err")"
run scc app.wsp merge main.c --scc-provider "$PROVIDER"
[ "$(rc)" = 1 ] || fail "an operation that is none: $(rc)"

# Files that lost their carriage returns in an editor elsewhere: saved
# back with one block of the series in the data file, so that an option
# set afterwards is the one shown and a configuration copied from Debug
# takes Debug's options.
mkdir -p "$WORK/lf" && cd "$WORK/lf" || exit 1
run new app --chip KQ51242
run options app.prj linker --other "-sc CODE=_ROM_1_"
for f in app.dat app.prj app.wsp; do tr -d '\r' < "$f" > "$WORK/lf.tmp" && cat "$WORK/lf.tmp" > "$f"; done
run save --all app.wsp
[ "$(rc)" = 0 ] || fail "save of the LF files: $(rc) $(cat "$WORK/err")"
[ "$(grep -c '^\$CPUSERIES-' app.dat)" = 1 ] || fail "the data file holds $(grep -c '^\$CPUSERIES-' app.dat) series blocks"
run options app.prj linker --other "-sc CODE=_ROM_1_
-Xmarker"
[ "$(rc)" = 0 ] || fail "options after the LF save: $(rc) $(cat "$WORK/err")"
run show app.prj
grep -qx -- "      + -Xmarker" "$WORK/out" || fail "the option set is not shown: $(cat "$WORK/out")"
run config app.prj Copy --from Debug
[ "$(rc)" = 0 ] && ! grep -q "E4023W" "$WORK/err" || fail "the copied configuration: $(rc) $(cat "$WORK/err")"
run show app.prj
[ "$(grep -c -- "^      + -sc CODE=_ROM_1_$" "$WORK/out")" = 2 ] || fail "the copy lost its -sc lines: $(cat "$WORK/out")"
! grep -q "E4023W" "$WORK/err" || fail "the copy's options read as invalid: $(cat "$WORK/err")"
# Names the configuration dialog refuses are refused here too, and the
# project file stays as it was: a "-" would split its section names.
before=$(md5sum app.prj app.dat)
for bad in "Re-l:E4661W" "Re l:E4661W" "copy:E4662W" "DEBUG:E4662W"; do
  run config app.prj "${bad%%:*}" --from Debug
  [ "$(rc)" = 2 ] && grep -q "^${bad#*:}: " "$WORK/err" || fail "config ${bad%%:*}: $(rc) $(cat "$WORK/err")"
done
[ "$(md5sum app.prj app.dat)" = "$before" ] || fail "a refused name changed the project"
run show app.prj
[ "$(rc)" = 0 ] && ! grep -q "E4661W" "$WORK/err" || fail "the project after the refused names: $(cat "$WORK/err")"

# The C example's data file edited elsewhere, in every form of line end:
# CR CR LF (converted to CR LF once more), CR alone, and CR LF, LF, CR and
# CR CR LF in turn. Shown with its options (the linker's entry symbol and
# start-up object), and an option set afterwards replaces its block, not
# a second block of defaults behind it, keeping the other tools' options.
ends() { # ends FILE TURN... : each CR LF of FILE given the next turn's end
  awk -v turns="$*" 'BEGIN { RS = "\r\n"; ORS = ""; n = split(turns, t, " ");
    for (i = 1; i <= n; i++) { gsub(/CR/, "\r", t[i]); gsub(/LF/, "\n", t[i]); gsub(/-/, "", t[i]) } }
    { print $0 t[(NR - 1) % n + 1] }' "$file" > "$WORK/ends.tmp" && cat "$WORK/ends.tmp" > "$file"
}
for form in "CR-CR-LF" "CR" "CR-LF LF CR CR-CR-LF"; do
  mkdir -p "$WORK/ends/$form" && cd "$WORK/ends/$form" || exit 1
  cp "$SRC"/examples/c/* .
  file=example_c.dat ends $form
  [ "$form" != CR ] || [ "$(tr -cd '\n' < example_c.dat | wc -c)" = 0 ] || fail "$form: the data file was not converted"
  run show example_c.prj
  [ "$(rc)" = 0 ] && ! grep -q "E4023W" "$WORK/err" || fail "$form: show: $(rc) $(cat "$WORK/err")"
  grep -qx -- "      | -e __start" "$WORK/out" || fail "$form: the linker's options are not shown: $(cat "$WORK/out")"
  run options example_c.prj compiler --other "-DCHANGED=1"
  [ "$(rc)" = 0 ] && ! grep -q "E4023W" "$WORK/err" || fail "$form: options: $(rc) $(cat "$WORK/err")"
  [ "$(grep -c '^\$CPUSERIES-' example_c.dat)" = 1 ] ||
    fail "$form: the data file holds $(grep -c '^\$CPUSERIES-' example_c.dat) series blocks"
  grep -q -- "-e __start" example_c.dat && grep -q "crt0_513.obj" example_c.dat ||
    fail "$form: the linker's entry and start-up object are gone: $(cat example_c.dat)"
  run show example_c.prj
  grep -qx -- "      + -DCHANGED=1" "$WORK/out" && grep -qx -- "      | -e __start" "$WORK/out" ||
    fail "$form: the options after the change: $(cat "$WORK/out")"
done

[ "$fails" = 0 ] && echo "settings flow passed"
exit "$fails"
