#!/bin/bash
# chkcom end to end on small sources: its lines, its exit codes and the
# output file it makes empty.
set -u
chkcom=$1
lib=$2
fail=0
check() {  # name expected actual
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1"; diff <(printf '%s\n' "$2") <(printf '%s\n' "$3"); fail=1
  fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
msg=-zfe=Mb$lib/qcc513_a.chk
printf 'signed char c;\nvoid f(void) { }\n' >clean.i
printf 'void f(signed char); void g(void) { f(1000); }\n' >warn.i
printf 'int f(void) { int r; r = "a" * 2; return r; }\n' >error.i

# A clean source: no line, exit 0, the output file made empty.
echo old >out.asm
out=$("$chkcom" "$msg" clean.i out.asm); rc=$?
check "clean" "" "$out"
check "clean exit" 0 "$rc"
check "clean output emptied" 0 "$(wc -c <out.asm)"

# Every warning set is on from the start (the compiler prints none of
# these by default), and no level takes them away.
expected="*** warn.i(1) W1386C: different size: argument type \`int' with prototype \`signed char': argument 1"
for level in "" -zfe=W0 -w0; do
  out=$("$chkcom" "$msg" $level warn.i); rc=$?
  check "warning with '$level'" "$expected" "$out"
  check "warning exit with '$level'" 1 "$rc"
done
check "standard input" "*** (stdin)(1) W1386C: different size: argument type \`int' with prototype \`signed char': argument 1" "$("$chkcom" "$msg" - <warn.i)"

# Errors: exit 2, no output file.
out=$("$chkcom" "$msg" error.i e.asm); rc=$?
check "error exit" 2 "$rc"
[[ "$out" == *"E4209C: invalid type combination"* ]] || { echo "FAIL: error line $out"; fail=1; }
[[ -e e.asm ]] && { echo "FAIL: output made after errors"; fail=1; }

# -h: bad items are reported, the good ones still taken; -V prints the
# checker's banner and the check goes on.
out=$("$chkcom" "$msg" -hx -hm,x -h 't;e' -V clean.i); rc=$?
check "options" "invalid option -hx 
invalid option -hm,x 
QT/Z4QN Family MERIDAX C Verifier V30L14" "$(printf '%s\n' "$out" | head -3)"
check "options exit" 0 "$rc"
# The later phases' -z keys are accepted without a word; others are not.
check "later phases' keys" "" "$("$chkcom" "$msg" -zmp=3 -zbe=stack=10 -zie=1 clean.i)"
check "unknown -z key" "invalid option -zfoo=1 " "$("$chkcom" "$msg" -zfoo=1 clean.i)"

# -s: a request needs its name and its attribute word; a name past 255
# characters is reported and cut, its request standing.
long_name=$(printf 'n%.0s' {1..300})
check "section options" "invalid option -sCODE=my_code 
invalid option -sCODE=1abc 
invalid option -sCSEG=x,CODE 
invalid option -sCODE=$long_name,CODE " \
  "$("$chkcom" "$msg" -sCODE=my_code,CODE,0x100 -sCODE=my_code -sCODE=1abc -sCSEG=x,CODE -sCODE=$long_name,CODE clean.i)"

# Llonglong takes effect: the target report shows the size in force.
[[ "$("$chkcom" "$msg" -zfe=Llonglong -zfe=K clean.i)" == *"long long=8"* ]] || { echo "FAIL: Llonglong"; fail=1; }
# The compiler's last nine named switches are unknown here.
check "Fbig-endian unknown" "" "$("$chkcom" "$msg" -zfe=Fbig-endian clean.i)"

# Time statistics: the phases framed, six pool blocks after the parser.
out=$("$chkcom" "$msg" -zcom=s clean.i)
check "pools after the parser" "common: perm: local: temp: msg: bvd: " \
  "$(printf '%s\n' "$out" | sed -n '/^<parser/,/^>co/p' | grep -o '^[a-z]*:' | tr '\n' ' ')"
check "time lines" "time total:
time parser:
time mp:
time co:" "$(printf '%s\n' "$out" | grep -o '^time [a-z]*:')"

# The checks themselves are the cases in cases/, each with and without
# its items.

# The 32768th error ends the run.
python3 -c "
print('int f(void) { int r = 0;')
for i in range(16400): print('r = \"a\" * 1; r = \"b\" * 2;')
print('return r; }')" >many.i
"$chkcom" "$msg" many.i >many.out; rc=$?
check "too many errors" "*** F9001C: too many errors" "$(tail -1 many.out)"
check "too many errors: count" 32767 "$(grep -c E4209C many.out)"
check "too many errors exit" 3 "$rc"

# An unreadable response file ends the run with 3.
"$chkcom" -f nosuch.rsp clean.i >/dev/null; rc=$?
check "response file exit" 3 "$rc"
# A missing source.
"$chkcom" nosuch.i 2>/dev/null; rc=$?
check "missing source exit" 2 "$rc"
exit $fail
