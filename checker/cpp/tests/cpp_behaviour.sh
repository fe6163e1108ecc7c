#!/usr/bin/env bash
# chkcpp and ppcores end to end where a golden cannot stand: generated
# include chains, a changed message file, pipes, outputs over inputs.
#   cpp_behaviour.sh CHKCPP PPCORES MSGC LIBDIR
set -u
chkcpp=$1 ppcores=$2 msgc=$3 lib=$4
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/cpp_behaviour.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}

# A chain of N files, each including the next: f0.c, f1.h ... fN.h.
chain() {
  local n=$1 i
  rm -f f*.h f0.c
  printf '#include "f1.h"\n' > f0.c
  for ((i = 1; i < n; i++)); do printf '#include "f%d.h"\n' $((i + 1)) > "f$i.h"; done
  printf 'int deepest;\n' > "f$n.h"
}
chain 64
out=$("$chkcpp" f0.c c64.i)
[ $? = 0 ] && [ -z "$out" ] && grep -q '^int deepest;' c64.i || bad "a chain of 64 includes: $out"
chain 65
out=$("$chkcpp" f0.c c65.i)
rc=$?
[ "$rc" = 2 ] || bad "a chain of 65 includes ends with $rc"
[ "$out" = '*** f64.h(1) E4045P: too nested include file' ] || bad "a chain of 65 includes says: $out"

# A message file whose key 1206 holds another text: that text alone
# changes, its number stays.
printf '1206 "#%%R: another text"\n1208 "#%%R: empty macro name: identifier required"\n' > keys.txt
"$msgc" --hash keys.txt keys.chk 2> /dev/null || bad "msgc --hash failed"
printf '#define 3\n#define\n#ifdef 4\n#endif\n' > m.c
out=$("$chkcpp" -msg=keys.chk m.c m.i)
want=$'*** m.c(1) E4018P: #define: another text\n*** m.c(2) E4019P: #define: empty macro name: identifier required\n*** m.c(3) W1075P: #ifdef: another text'
[ "$out" = "$want" ] || bad "key 1206 changed: $out"
# The built files load and change nothing.
for f in cpp513_a.chk qcc513p_a.msg; do
  out=$("$chkcpp" -msg="$lib/$f" m.c m.i | head -1)
  [ "$out" = '*** m.c(1) E4018P: #define: invalid token: identifier required' ] || bad "$f: $out"
done

# Standard input from a pipe, standard output; an empty file name.
out=$(printf '#define X 7\nX\n' | "$ppcores")
[ "$out" = $'# 1 ""\n\n 7 ' ] || bad "a pipe: $out"

# An output that is the input is refused before anything is written.
printf 'int a;\n' > same.c
"$chkcpp" same.c same.c 2> err.txt
rc=$?
[ "$rc" = 3 ] && grep -q 'would replace an input' err.txt || bad "an output over the input: $rc $(cat err.txt)"
[ "$(cat same.c)" = 'int a;' ] || bad "the input was changed"
ln -s same.c link.c
"$chkcpp" same.c link.c 2> /dev/null && bad "an output through a link to the input was written"
[ "$(cat same.c)" = 'int a;' ] || bad "the input was changed through a link"

# -E: standard output, and the second file is not even made.
out=$("$chkcpp" -E same.c never.i)
[ "$out" = $'# 1 "same.c"\nint a;' ] && [ ! -e never.i ] || bad "-E: $out"
# An input that cannot be read: its system message, exit 3, no output.
"$chkcpp" missing.c out.i 2> err.txt
rc=$?
[ "$rc" = 3 ] && grep -q 'missing.c: No such file or directory' err.txt && [ ! -e out.i ] || bad "a missing input: $rc"
mkdir dir.c
out=$("$chkcpp" dir.c out.i)
[ $? = 3 ] && [ "$out" = '*** F9007P: invalid file mode' ] || bad "a directory as input: $out"
# A response file that cannot be read ends the run with 3.
out=$("$ppcores" -f none.opt t.c t.i)
[ $? = 3 ] && [ "$out" = 'none.opt: No such file or directory' ] || bad "a missing response file: $out"
# 10000 nested parentheses in #if, binary bytes and an endless line.
{ printf '#if '; head -c 10000 /dev/zero | tr '\0' '('; printf 1; head -c 10000 /dev/zero | tr '\0' ')'; printf '\nint deep;\n#endif\n'; } > deep.c
"$chkcpp" deep.c deep.i && grep -q 'int deep;' deep.i || bad "10000 nested parentheses"
{ head -c 3000000 /dev/zero | tr '\0' 'x'; head -c 4096 /dev/urandom; } > noise.c
"$chkcpp" noise.c noise.i > /dev/null
[ $? -le 2 ] || bad "a long line of noise"
# A stop while the message file is still being read says no more than the
# stop: no "cannot open compiler message file", exit 3, no output.
mkfifo slow.msg
printf 'int x;\n' > stop.c
sleep 30 > slow.msg &
writer=$!
"$ppcores" -msg=slow.msg stop.c stop.i > stop.out 2>&1 &
reader=$!
sleep 0.5
kill -TERM "$reader"
wait "$reader"
rc=$?
kill "$writer" 2> /dev/null
wait "$writer" 2> /dev/null
[ "$rc" = 3 ] && [ ! -s stop.out ] && [ ! -e stop.i ] || bad "a stop during the message file: $rc $(cat stop.out)"
exit "$fail"
