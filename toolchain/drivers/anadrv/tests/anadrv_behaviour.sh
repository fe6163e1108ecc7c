#!/bin/bash
# anadrv end to end in a tool root of its own: the stand-ins for the
# outside programs and anacom (the built one when there is one), each
# behind a wrapper that logs its words.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/../../../../tests/jobs.sh" || exit 1
anadrv=$1
helpers=$2
messages=$3
bindir=$4
fixture=$5
event_tool=$6
fail=0
check() {  # name expected actual
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1"; diff <(printf '%s\n' "$2") <(printf '%s\n' "$3"); fail=1
  fi
}
work=$(mktemp -d)
event=anadrv_test_$$
on_exit 'rm -rf "$work"; "$event_tool" unlink "$event" 2>/dev/null'
root=$work/root
mkdir -p "$root/bin" "$root/lib/742" "$root/msg" "$work/src" "$work/tmp"
ln -s "$anadrv" "$root/bin/anadrv"
ln -s "$messages/anadrv0" "$root/msg/anadrv0"
anacom=$fixture/anacom
[[ -x $bindir/anacom ]] && anacom=$bindir/anacom
wrap() {  # where name program
  cat >"$1/$2" <<WRAPPER
#!/bin/bash
{ printf '%s' "\$0"; printf ' [%s]' "\$@"; echo; } >>"\$ANADRV_LOG"
if [[ -n "\${ANADRV_SLEEP:-}" && $2 == anacom ]]; then : >"\$ANADRV_SLEEP"; sleep 1; fi
exec "$3" "\$@"
WRAPPER
  chmod +x "$1/$2"
}
for dir in "$root/bin" "$root/lib/742"; do
  for t in anapp analg anack; do wrap "$dir" $t "$helpers/$t"; done
  wrap "$dir" anacom "$anacom"
done
drv=$root/bin/anadrv
export TMP=$work/tmp ANADRV_LOG=$work/log
unset tmp TMPDIR INC742 LUMLANG
cd "$work/src"
printf 'int a;\nint main(void) { return a; }\n' >a.c
printf 'int b;\n' >b.c
printf 'int x;\n' >x.c
printf '#error stop\n' >bad.c
printf 'some text\n' >readme.txt
tool_of() { sed -n "${1}p" "$work/log" | cut -d' ' -f1; }
words_of() { grep "/$1 " "$work/log" | head -1 | cut -d' ' -f2-; }

# u32 little-endian at an offset of a file.
u32() { od -An -tu4 -j "$2" -N4 "$1" | tr -d ' '; }
tag() { dd if="$1" bs=1 skip="$(($2 + 4))" count=4 2>/dev/null; }
# The section walk of the analyser's reader: the tags up to "####",
# which must close the file with a size of 0.
walk() {
  local f=$1 at=0 size tags="" n=$(stat -c %s "$1")
  while :; do
    (( at + 8 <= n )) || { echo "cut"; return; }
    local t; t=$(tag "$f" $at)
    tags+="[$t]"
    if [[ $t == "####" ]]; then
      [[ $(u32 "$f" $at) == 0 && $((at + 8)) == "$n" ]] || tags+="[bad end]"
      echo "$tags"; return
    fi
    size=$(u32 "$f" $at)
    (( size > 0 )) || { echo "$tags[size 0]"; return; }
    at=$((at + size))
  done
}

# Two sources with -c: a header before each, the three tools for each in
# turn, a database for each, no check, no temporary left.
: >"$work/log"
out=$("$drv" -c a.c b.c); rc=$?
check "-c exit" 0 "$rc"
check "-c headers" "a.c:
b.c:" "$(grep ':$' <<<"$out")"
bin=$root/bin/../bin
check "-c tools" "$bin/anapp $bin/anacom $bin/analg $bin/anapp $bin/anacom $bin/analg" \
  "$(for i in 1 2 3 4 5 6; do tool_of $i; done | tr '\n' ' ' | sed 's/ $//')"
check "databases" "a.q b.q" "$(ls a.q b.q 2>&1 | tr '\n' ' ' | sed 's/ $//')"
check "temporaries left" "" "$(ls -A "$TMP")"
walked=$(walk a.q)
[[ $walked == "[#C  ][#mac]"*"[#log][####]" ]] || { echo "FAIL: walk $walked"; fail=1; }
check "database start" "8" "$(u32 a.q 0)"
pp=$(words_of anapp)
[[ $pp == "[-t] [$root/bin/../msg] [-Xa] [-D_ANADRV_VER=100] [-D_WIN32] [-D_M_IX86=500] [-zva=lg=$TMP/anadrv"??????"/"????????".ANAD] [-zva=mc="*"] [a.c] ["*".ANAD]" ]] ||
  { echo "FAIL: anapp words $pp"; fail=1; }
fe=$(words_of anacom)
[[ $fe == "[-Xa] [-zva=xr="*"] [-zva=dt="*"] [-zva=cl="*"] [-zva=sl="*"] ["*".ANAD]" ]] || { echo "FAIL: anacom words $fe"; fail=1; }
lg=$(words_of analg)
[[ $lg == "[-i] ["*".ANAD] [-o] ["*"] [-d] ["*"] [-x] ["*"]" ]] || { echo "FAIL: analg words $lg"; fail=1; }

# -dir: the database in the folder; the final check gets it, and with one
# input a clean check removes it.
mkdir out
: >"$work/log"
"$drv" -c -dir=out x.c >/dev/null; rc=$?
check "-dir exit" 0 "$rc"
check "-dir database" "[#C  ][#mac]" "$(walk out/x.q | cut -c1-12)"
rm out/x.q
: >"$work/log"
"$drv" -dir=out x.c >/dev/null; rc=$?
check "check exit" 0 "$rc"
check "check words" "[out/x.q]" "$(words_of anack)"
check "one input's database removed after the check" "" "$(ls out)"
"$drv" -dir=none x.c >out.txt; rc=$?
check "unwritable folder" "1 anadrv: none: No such file or directory" "$rc $(cat out.txt)"

# Analysis files: .obj reaches the check as .q; nothing is renamed.
cp a.q lib.q
: >"$work/log"
out=$("$drv" lib.obj b.q); rc=$?
check "analysis files" "0 $bin/anack [lib.q] [b.q]" "$rc $(cat "$work/log")"
check "analysis files stay" "lib.q" "$(ls lib.*)"

# Dependency mode: -$ runs the preprocessor alone, which lists what the
# source includes in the file of -Hf=.
printf '#include "h.h"\nint d;\n' >d.c
printf 'int h;\n' >h.h
: >"$work/log"
"$drv" -$ -Hf=dep.txt d.c >/dev/null; rc=$?
check "-$ exit" 0 "$rc"
check "-$ runs the preprocessor alone" "$bin/anapp" "$(tool_of 1)$(tool_of 2)"
grep -q 'h\.h' dep.txt || { echo "FAIL: dependency file $(cat dep.txt)"; fail=1; }
check "-$ database" "" "$(ls d.q 2>/dev/null)"

# Ignored files; a malformed -W passes its good items.
out=$("$drv" readme.txt); rc=$?
check "ignored" "0 anadrv: warning: file name 'readme.txt' is ignored" "$rc $out"
: >"$work/log"
out=$("$drv" -c -W0,-a, x.c); rc=$?
check "-W0,-a, warning" "anadrv: warning: W0,-a, option argument invalid" "$(head -1 <<<"$out")"
[[ $(words_of anacom) == "[-a] [-Xa] "* ]] || { echo "FAIL: -W0 item $(words_of anacom)"; fail=1; }

# -arc=ANSI: the family's programs, -Xc to both whatever -X says.
: >"$work/log"
"$drv" -c -Xt -arc=ANSI x.c >/dev/null; rc=$?
check "-arc exit" 0 "$rc"
check "-arc programs" "$root/bin/../lib/742/anapp" "$(tool_of 1)"
[[ $(words_of anapp) == *"[-D__COMPILER_QCC742__] [-D__CPU_QT__] [-Xc] [-I] [$root/bin/../lib/742/include]"* ]] ||
  { echo "FAIL: -arc anapp $(words_of anapp)"; fail=1; }
[[ $(words_of anacom) == "[-Xc] "* ]] || { echo "FAIL: -arc anacom $(words_of anacom)"; fail=1; }

# Argument files 65 deep.
for i in $(seq 0 64); do echo "@f$((i + 1))" >"f$i"; done
: >"$work/log"
out=$("$drv" @f0 x.c); rc=$?
check "nested too deep" "1 anadrv: error: too nested option file: \"f64\"" "$rc $out"
check "nothing run" "" "$(cat "$work/log")"

# -###: every command and removal shown, nothing run or written.
rm -f a.q b.q
: >"$work/log"
out=$("$drv" -### a.c b.c); rc=$?
check "-### exit" 0 "$rc"
check "-### runs nothing" "" "$(cat "$work/log")"
check "-### writes nothing" "" "$(ls a.q b.q 2>/dev/null; ls -A "$TMP")"
check "-### lines" "a.c:
$bin/anapp 
$bin/anacom 
$bin/analg 
b.c:
rm 
$bin/anapp 
$bin/anacom 
$bin/analg 
$bin/anack 
rm 
rm 
rm 
rm 
rm 
rm 
rm 
rm " "$(sed 's/^\([^ ]*\) .* $/\1 /; s/^rm .*ANAD$/rm /' <<<"$out")"

# A source that fails stops its own phases only; no final check.
: >"$work/log"
out=$("$drv" bad.c b.c); rc=$?
check "failed source exit" 1 "$rc"
check "failed source" "no b.q" "$([[ -e bad.q ]] && echo bad.q || echo no) $(ls b.q)"
check "no check after a failure" "" "$(grep anack "$work/log")"
printf 'int y = ;\n' >y.c
"$drv" -c y.c >/dev/null; rc=$?
check "front end failure" "1 no" "$rc $([[ -e y.q ]] && echo y.q || echo no)"

# A tool that cannot be started ends the run at once.
out=$("$drv" -c -Y0,/none a.c b.c); rc=$?
check "no tool" "1 anadrv: /none/anacom: No such file or directory" "$rc $(grep anadrv: <<<"$out")"
check "no tool: temporaries" "" "$(ls -A "$TMP")"

# Interrupts: the clean-up, then the signal's number; SIGTERM is named.
# (Job control on: a background job of a script starts with SIGINT
# ignored otherwise, and the driver keeps it so.)
set -m
for sig in INT TERM; do
  rm -f a.q "$work/started"
  ANADRV_SLEEP=$work/started "$drv" -c a.c >"sig.txt" &
  pid=$!
  for _ in $(seq 100); do [[ -e $work/started ]] && break; sleep 0.05; done
  signal_job $sig "$pid"
  wait $pid; rc=$?
  expected="2 "
  [[ $sig == TERM ]] && expected="15 anadrv: error: ended due to SIGTERM"
  check "SIG$sig" "$expected" "$rc $(cat sig.txt)"
  check "SIG$sig temporaries" "" "$(ls -A "$TMP")"
  check "SIG$sig database" "" "$(ls a.q 2>/dev/null)"
done
set +m

# A signal ignored at the start stays ignored.
rm -f a.q "$work/started"
(trap '' TERM; ANADRV_SLEEP=$work/started exec "$drv" -c a.c >sig.txt) &
pid=$!
for _ in $(seq 100); do [[ -e $work/started ]] && break; sleep 0.05; done
signal_job TERM "$pid"
wait $pid; rc=$?
check "ignored SIGTERM" "0 a.q" "$rc $(ls a.q 2>/dev/null)"

# The abort event ends the run as SIGINT does.
"$event_tool" create "$event" && "$event_tool" set "$event"
: >"$work/log"
out=$("$drv" "\$\$\$$event" -c a.c); rc=$?
check "abort event" "2  " "$rc $out $(cat "$work/log")"
"$event_tool" unlink "$event"

# -W-,-N keeps the work files; -W-,-A sends commands to standard error.
"$drv" -c -W-,-N a.c >/dev/null
check "kept work files" 1 "$(ls "$TMP" | wc -l)"
rm -rf "${TMP:?}"/*
out=$("$drv" -# -W-,-A -c a.c b.c 2>err.txt)
check "commands to stderr" "a.c:" "$(head -1 err.txt)"
[[ $(grep -c '^rm ' <<<"$out") == 9 ]] || { echo "FAIL: -# removals $out"; fail=1; }

# The driver's folder: argv[0]'s, else PATH's; none gives message 998.
: >"$work/log"
(PATH=$root/bin:$PATH; exec -a anadrv anadrv -c x.c >/dev/null); rc=$?
check "found on PATH" "0 $bin/anapp" "$rc $(tool_of 1)"
out=$(exec -a nowhere-anadrv "$drv" x.c); rc=$?
check "not found" "1 anadrv: error: anadrv command cannot be run. Because value for environment name 'PATH' is not set.
" "$rc $out
"

# -V, usage, and a message file's own texts.
out=$("$drv" -V a.c); rc=$?
check "-V" "0 KELVORA Z4QN-16 Family ANADRV V30L15." "$rc $(head -1 <<<"$out")"
out=$("$drv"); rc=$?
check "usage" "1 usage: anadrv [options] files" "$rc $out"
rm "$root/msg/anadrv0"
{ printf '\x00\x00\x00\x33'; for _ in $(seq 51); do printf '\x00\x00\x00\xd0'; done; printf 'skipped %%s\0'; } >"$root/msg/anadrv0"
check "message file text" "anadrv: skipped readme.txt" "$("$drv" readme.txt)"
{ printf '\x00\x00\x00\x33'; for _ in $(seq 51); do printf '\x00\x00\x00\xd0'; done; printf 'skipped %%d\0'; } >"$root/msg/anadrv0"
check "message file with other conversions" "anadrv: warning: file name 'readme.txt' is ignored" "$("$drv" readme.txt)"

exit $fail
