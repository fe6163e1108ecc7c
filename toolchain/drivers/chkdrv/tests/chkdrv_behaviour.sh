#!/bin/bash
# chkdrv end to end, with stand-ins for the two tools that log their words
# and print fixed diagnostics; chkpick and the help file are the built ones.
set -u
chkdrv=$1
fixture=$2
event_tool=$3
fail=0
check() {  # name expected actual
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1"; diff <(printf '%s\n' "$2") <(printf '%s\n' "$3"); fail=1
  fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
export TMP=$work/tmp CHKDRV_LOG=$work/log
mkdir -p "$TMP"
printf 'int a;\n' >a.c
printf 'int b;\n' >b.i
tools=(--Y "c,$fixture" --Y "p,$fixture")

# The main path: the result holds the selected check messages of every
# run in order, every other line unchanged; no temporary file is left.
"$chkdrv" "${tools[@]}" --cc qcc513 --check m:e:t --o r.txt a.c b.i >out.txt; rc=$?
check "exit" 0 "$rc"
one_front_end='*** C:\src\a.c(12) W8001C: struct tag
*** a.c(5) E8609C: break at function level
*** a.c(6) W8003C:   three
*** a.c(7) W8005C: five
front end done'
check "result" "*** a.c(1) W8004C: from the preprocessor
*** a.c(2) F0012C: fatal copied
$one_front_end
$one_front_end" "$(cat r.txt)"
check "stdout" "" "$(cat out.txt)"
check "temporaries left" "" "$(ls -A "$TMP")"
check "tool runs" 3 "$(wc -l <log)"
root=$(cd "$(dirname "$chkdrv")/.." && pwd)
pp=$(sed -n 1p log)
[[ "$pp" == "[-Xa][-msg=$root/lib/513/cpp513_a.chk][-Y][$root/lib/513/include][-h][t;e;m][a.c]["*"/cp"????"00.i]" ]] ||
  { echo "FAIL: preprocessor words $pp"; fail=1; }
fe=$(sed -n 3p log)
[[ "$fe" == "[-Xa][-zfe=Mb$root/lib/513/qcc513_a.chk][-zfe=W4][-h][t;e;m][b.i]["*"/cp"????"04.asm]" ]] ||
  { echo "FAIL: front end words $fe"; fail=1; }

# Without TMP the run's folder is made in TMPDIR (the tools get TMP=.).
mkdir -p tmpdir
env -u TMP TMPDIR="$work/tmpdir" "$chkdrv" "${tools[@]}" -@t --o k.txt b.i
check "TMPDIR used" 1 "$(ls tmpdir | wc -l)"
check "nothing in the current folder" "" "$(ls -d chkdrv* 2>/dev/null)"
rm -rf tmpdir

# Verbose: the command, each tool line and the removal in both streams.
: >log
"$chkdrv" "${tools[@]}" --v --o v.txt a.c >vout.txt
grep -q '^del .*/cp....00.i .*/cp....01.asm .*/cp....02.msg .*/cp....03.msg$' v.txt || { echo "FAIL: del line"; fail=1; }
grep -q "^$fixture/chkcpp -Xa -msg=\"" v.txt || { echo "FAIL: verbose tool line"; fail=1; }
check "verbose in both streams" "$(grep -v '^\*\*\*\|front end done' v.txt)" "$(cat vout.txt)"
check "verbose command" "$chkdrv --Y c,$fixture --Y p,$fixture --v --o v.txt a.c" "$(head -1 v.txt)"

# Message selection, the ansi compiler's own header warnings, warning level.
: >log
"$chkdrv" "${tools[@]}" --cc ansi-16 --w 0 --Xmessage W8001,W8005-W8003 --message 8004 --o s.txt b.i
check "selection" "*** a.c(5) E8609C: break at function level
*** /q/lib/513/include/stdio.h(1) W8002C: own header
front end done" "$(cat s.txt)"
[[ "$(cat log)" == "[-Xc][-zfe=Mb$root/lib/513/qcc513_a.chk][-zfe=W-1][b.i]"* ]] || { echo "FAIL: ansi words $(cat log)"; fail=1; }

# Check items and extra options.
: >log
"$chkdrv" "${tools[@]}" --check t:e:Xs0:pa --T 'p,-a\,b,-c' --o t.txt a.c
[[ "$(sed -n 1p log)" == *"[-h][t;e;pa][-a,b][-c][a.c]"* ]] || { echo "FAIL: items and extras $(sed -n 1p log)"; fail=1; }

# Words reach the tools whole, also through a driver option file; --env
# reaches the tools' environment.
: >log
printf -- '--check c ; the window writes these\n-D "S=""a b"""\n' >drv.opt
"$chkdrv" "${tools[@]}" --f drv.opt -D 'T="c d"' -I 'my inc' -U N --env CHKDRV_LOG="$work/log2" --o d.txt a.c
[[ "$(sed -n 1p log2)" == "[-Xa][-D][S=\"a b\"][-D][T=\"c d\"][-UN][-I][my inc][-msg="*"][-h][c][a.c]"* ]] ||
  { echo "FAIL: words and option file $(sed -n 1p log2)"; fail=1; }
check "env: the first log untouched" "" "$(cat log)"

# Driver messages.
check "bad compiler" "*** W1003D: Illegal compiler name (gcc) (--cc {qcc742|cc513|ansi})" "$("$chkdrv" --cc gcc)"
check "bad tool item" "*** W1005D: Illegal tool item (x) (--T[cp],arg1,...)" "$("$chkdrv" --T x,-a)"
check "bad option" "*** W1001D: CAP error 2 (-Xq)" "$("$chkdrv" -Xq 2>&1 | head -1)"
check "bad source" "*** E4012D: Illegal source file name(test.cpp)" "$("$chkdrv" "${tools[@]}" test.cpp)"
check "bad mode" "*** W1004D: Illegal mode (fast) (--mode {check|compile})" "$("$chkdrv" "${tools[@]}" --mode fast)"
check "good mode" "" "$("$chkdrv" "${tools[@]}" --mode compile)"
out=$("$chkdrv" "${tools[@]}" --N m,nopicker a.c); rc=$?
check "missing picker" "*** E4011D: tool execute is failed ($fixture/chkcpp:status=-1)" "$out"
check "missing picker exit" 3 "$rc"
check "missing picker temporaries" "" "$(ls -A "$TMP")"
out=$(CHKDRV_FRONT_END=crash "$chkdrv" "${tools[@]}" b.i); rc=$?
check "crashed front end" "*** E4011D: tool execute is failed ($fixture/chkcom:status=139)" "$out"
check "crashed front end exit" 2 "$rc"
out=$("$chkdrv" "${tools[@]}" --o b.i b.i); rc=$?
check "result over a source" "*** F4010D: Can't create message file (b.i: Is an input of the run)" "$out"
check "result over a source exit" 3 "$rc"
check "source kept" "int b;" "$(cat b.i)"

# Under a compiler's name the driver takes that compiler's sources too but
# runs no tool; --cflags is recorded without a word.
ln -s "$chkdrv" cc513
: >log
out=$(./cc513 "${tools[@]}" --cflags qcc513=-O x.asm y.obj z.sc a.c test.cpp); rc=$?
check "personality" "*** E4012D: Illegal source file name(test.cpp)" "$out"
check "personality exit" 0 "$rc"
check "personality runs nothing" "" "$(cat log)"
check "checker refuses .asm" "*** E4012D: Illegal source file name(x.asm)" "$("$chkdrv" "${tools[@]}" x.asm)"

# The abort event of the window that started the run ends it as Ctrl-C
# does, the temporaries removed.
event=chkdrv_test_$$
"$event_tool" create "$event"
: >log
CHKDRV_FRONT_END=slow "$chkdrv" "\$\$\$$event" "${tools[@]}" b.i b.i >abort.txt & pid=$!
# The event comes while the first front end runs.
for ((i = 0; i < 100; i++)); do [[ -s log ]] && break; sleep 0.1; done
"$event_tool" set "$event"
wait $pid; rc=$?
"$event_tool" unlink "$event"
check "abort event" "*** F9016D: Compilation is abnormally ended due to SIGINT" "$(tail -1 abort.txt)"
check "abort event: the second source is not checked" 1 "$(grep -c 'front end done' abort.txt)"
check "abort event exit" 3 "$rc"
check "abort event temporaries" "" "$(ls -A "$TMP")"

# The Japanese texts, in Shift-JIS, for both Japanese languages.
for lang in SJIS EUC; do
  check "japanese $lang" "*** E4012D: ファイル名が間違っています(test.cpp)" \
    "$(LUMLANG=$lang "$chkdrv" "${tools[@]}" test.cpp | iconv -f CP932 -t UTF-8)"
done

# --help: the help file and no tool run.
: >log
out=$("$chkdrv" "${tools[@]}" --help a.c); rc=$?
check "--help exit" 0 "$rc"
check "--help runs nothing" "" "$(cat log)"
[[ "$out" == "Usage: chkdrv [option...] source..."* ]] || { echo "FAIL: --help"; fail=1; }

# The banner in both streams, then the help on standard output.
"$chkdrv" --V --help --o h.txt >hout.txt
[[ "$(sed -n 1p h.txt)" == *"Rule Check Driver"* && "$(cat hout.txt)" == "$(cat h.txt)"*"Usage: chkdrv [option...]"* ]] ||
  { echo "FAIL: banner and help $(cat h.txt)"; fail=1; }

# The suite's own tools: the check messages of the front end reach the
# result, the compiler's ordinary ones do not.
printf 'char o = 09;\ndouble d = 1.5;\nint i;\n' >real.c
"$chkdrv" --cc qcc513 --check m:pa --o real.txt real.c; rc=$?
check "real tools" "*** real.c(1) W8013C: numeric octal constant contains \`8' or \`9'
*** real.c(2) W9957C: suffix is not specified with floating-point number" "$(cat real.txt)"
check "real tools exit" 0 "$rc"

# A header that is not there: the preprocessor's error is no check
# message and stays out of the result, but it is said on standard output
# and the run fails, since the source's check is not whole.
printf '#include "nothere.h"\nint f(int a, int b) { if (a = b) return 1; return 0; }\n' >lost.c
out=$("$chkdrv" --cc qcc513 --o lost.txt lost.c); rc=$?
check "header not found" '*** lost.c(1) E4038P: #include: cannot find file "nothere.h"' "$out"
check "header not found result" "" "$(grep E4038P lost.txt)"
check "header not found exit" 2 "$rc"
# With the result on standard output the same errors go to standard
# error: the header's, and a syntax error's beside the result's warning.
printf 'int f(int a, int b) { if (a = b) return 1; return 0 }\n' >syntax.c
for c in "lost.c|E4038P" "syntax.c|E[0-9]*C"; do
  src=${c%%|*} code=${c#*|}
  "$chkdrv" --cc qcc513 "$src" >stdout.txt 2>stderr.txt; rc=$?
  check "$src on standard output: exit" 2 "$rc"
  grep -q "^\*\*\* $src([0-9]*) $code: " stderr.txt || { echo "FAIL: $src: the error is not said: $(cat stderr.txt)"; fail=1; }
  ! grep -q "^\*\*\* $src([0-9]*) E[0-7]" stdout.txt || { echo "FAIL: $src: the error is in the result"; fail=1; }
done

# Without --cc the compiler is the one whose data (message files and
# headers) the tool root holds (a root of this suite: the 513 series,
# whatever message files the others have); a root without the message
# files is an error before any tool runs, and so is a tool that is not
# there.
own=$work/own
mkdir -p "$own/bin" "$own/lib/513/include" "$own/lib/742"
ln -s "$root/bin/chkpick" "$own/bin/chkpick"
cp "$root/lib/513/cpp513_a.chk" "$root/lib/513/qcc513_a.chk" "$own/lib/513/"
cp "$root/lib/742/cpp742_a.chk" "$root/lib/742/qcc742_a.chk" "$own/lib/742/"
: >log
LUMTRA=$own "$chkdrv" "${tools[@]}" --o own.txt a.c; rc=$?
check "default compiler exit" 0 "$rc"
[[ "$(sed -n 1p log)" == *"[-msg=$own/lib/513/cpp513_a.chk]"* && "$(sed -n 2p log)" == *"[-zfe=Mb$own/lib/513/qcc513_a.chk]"* ]] ||
  { echo "FAIL: default compiler words $(cat log)"; fail=1; }
# With 742's headers as well, 742 is the default.
mkdir "$own/lib/742/include"
: >log
LUMTRA=$own "$chkdrv" "${tools[@]}" --o own.txt a.c; rc=$?
check "default 742 exit" 0 "$rc"
[[ "$(sed -n 1p log)" == *"[-msg=$own/lib/742/cpp742_a.chk]"* && "$(sed -n 2p log)" == *"[-zfe=Mb$own/lib/742/qcc742_a.chk]"* ]] ||
  { echo "FAIL: default 742 words $(cat log)"; fail=1; }
rmdir "$own/lib/742/include"
rm "$own/lib/513/qcc513_a.chk"
: >log
out=$(LUMTRA=$own "$chkdrv" "${tools[@]}" a.c); rc=$?
check "message file missing" "*** F4018D: Message file not found ($own/lib/513/qcc513_a.chk)" "$out"
check "message file missing exit" 3 "$rc"
check "message file missing runs nothing" "" "$(cat log)"
check "message file missing temporaries" "" "$(ls -A "$TMP")"
out=$("$chkdrv" --Y "p,$work/none" a.c); rc=$?
check "missing tool" "*** E4011D: tool execute is failed ($work/none/chkcpp:status=-1)" "$out"
check "missing tool exit" 3 "$rc"

# A source that cannot be read is said and checked by no tool; the others
# are checked; the run fails.
: >log
mkdir -p folder.c
out=$("$chkdrv" "${tools[@]}" none.c folder.c b.i); rc=$?
check "unreadable sources" "*** E4013D: Cannot open source file (none.c: No such file or directory)
*** E4013D: Cannot open source file (folder.c: Is a directory)
$one_front_end" "$out"
check "unreadable sources exit" 2 "$rc"
check "unreadable sources: only b.i checked" 1 "$(wc -l <log)"

# No arguments: the help file.
out=$("$chkdrv"); rc=$?
check "help exit" 0 "$rc"
[[ "$out" == "Usage: chkdrv [option...] source..."* ]] || { echo "FAIL: help"; fail=1; }
exit $fail
