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
printf 'char c;\nvoid f(void) { }\n' >clean.i
printf 'int a = 1;\n' >warn.i
printf 'int f(void) { int r; r = "a" * 2; return r; }\n' >error.i

# A clean source: no line, exit 0, the output file made empty.
echo old >out.asm
out=$("$chkcom" "$msg" clean.i out.asm); rc=$?
check "clean" "" "$out"
check "clean exit" 0 "$rc"
check "clean output emptied" 0 "$(wc -c <out.asm)"

# Every warning set is on from the start (the compiler prints none of
# these by default), and no level takes them away.
expected="*** warn.i(1) W1272C: \`int' is used for declaration \`a'"
for level in "" -zfe=W0 -w0; do
  out=$("$chkcom" "$msg" $level warn.i); rc=$?
  check "warning with '$level'" "$expected" "$out"
  check "warning exit with '$level'" 1 "$rc"
done
check "standard input" "*** (stdin)(1) W1272C: \`int' is used for declaration \`a'" "$("$chkcom" "$msg" - <warn.i)"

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

# The lexer's checks, each with and without its items; the compiler's
# counterparts print under the check numbers, or not at all.
printf 'char f(char a) { return a $ 1; }\n' >dollar.i
printf 'char x = 2 */ 1;\n' >star.i
printf 'char __direct c;\nchar direct;\nchar g(void) { return direct; }\ndouble d = 1.5;\nfloat e = 1.5f;\n' >words.i
printf 'char o = 09;\nchar *p = "\\x41\\x42";\nchar q = (char)L'"'"'ab'"'"';\n' >consts.i
lexer_case() {  # name source items expected-lines (grep of W8/W9 and E4222 lines)
  check "$1" "$4" "$("$chkcom" "$msg" $3 "$2" | grep -E 'W[89][0-9]{3}C|E4222C|W10(37|73)C|W1035C' )"
}
lexer_case "dollar" dollar.i "" "*** dollar.i(1) E4222C: invalid \`\$' in input"
lexer_case "dollar s1" dollar.i -hs1 "*** dollar.i(1) W9522C: bank operator is used
*** dollar.i(1) E4222C: invalid \`\$' in input"
lexer_case "star slash" star.i "" ""
lexer_case "star slash m" star.i -hm "*** star.i(1) W8058C: \`*/' exists outside of comment"
lexer_case "addressing" words.i "" ""
lexer_case "addressing e s1" words.i "-he;s1" "*** words.i(1) W9200C: direct addressing is used
*** words.i(1) W9506C: direct addressing is used"
lexer_case "direct s4" words.i -hs4 "*** words.i(2) W9507C: direct addressing is used
*** words.i(3) W9507C: direct addressing is used"
lexer_case "float pa" words.i -hpa "*** words.i(4) W9957C: suffix is not specified with floating-point number"
lexer_case "constants" consts.i "" "*** consts.i(3) W8302C: character constant too long"
lexer_case "constants m" consts.i -hm "*** consts.i(1) W8013C: numeric octal constant contains \`8' or \`9'
*** consts.i(2) W8043C: pointer variable is specified escape sequence \`\\x'
*** consts.i(2) W8043C: pointer variable is specified escape sequence \`\\x'
*** consts.i(3) W8302C: character constant too long"

# The directive lines' and pragmas' checks.
printf '#foo\n#pragma noinline f\nvoid f(void) { }\n#pragma intvect f\n#pragma intvect f 300\n#pragma intvect g 3\n#pragma register(2)\nvoid h(void) { }\n#pragma noregister\n' >pragmas.i
pragma_case() {  # name items expected
  check "$1" "$3" "$("$chkcom" "$msg" $2 pragmas.i)"
}
pragma_case "pragmas" "" "*** pragmas.i(5) W1389C: #pragma intvect: vector number is out of range"
pragma_case "pragmas s1 m" "-hs1;m" "*** pragmas.i(1) W8009C: unknown # directive
*** pragmas.i(2) W9508C: #pragma noinline is used
*** pragmas.i(2) W8009C: unknown # directive
*** pragmas.i(4) W9131C: #pragma intvect: syntax error: vectornumber is expected
*** pragmas.i(5) W1389C: #pragma intvect: vector number is out of range
*** pragmas.i(10) W9132C: #pragma intvect: interrupt function \`g' is not found"
pragma_case "pragmas e" -he "*** pragmas.i(4) W9131C: #pragma intvect: syntax error: vectornumber is expected
*** pragmas.i(5) W1389C: #pragma intvect: vector number is out of range
*** pragmas.i(6) W9110C: interrupt vector table is generated
*** pragmas.i(7) W9203C: register bank number is set
*** pragmas.i(10) W9132C: #pragma intvect: interrupt function \`g' is not found"
pragma_case "pragmas s7" -hs7 "*** pragmas.i(5) W1389C: #pragma intvect: vector number is out of range"

# The grammar actions' and the constants' checks: the compiler's reports
# under check numbers, or dropped while their items are off.
printf 'struct s { char a; char b };\nvoid f(void) { break; }\nunsigned long x = 0x100000000;\n' >grammar.i
grammar_case() {  # name items expected exit
  local out rc
  out=$("$chkcom" "$msg" $2 grammar.i); rc=$?
  check "$1" "$3" "$out"
  check "$1: exit" "$4" "$rc"
}
grammar_case "grammar" "" "" 0
printf 'x;\nenum e { A, B, };\nstruct s { char; char c; };\n' >decls.i
check "declarations m" "*** decls.i(1) W1272C: \`int' is used for declaration \`x'
*** decls.i(1) W8020C: external declaration has no declaration specifier
*** decls.i(2) W8008C: enumerator list has optional comma
*** decls.i(3) W8060C: invalid struct/union member declaration: name required" "$("$chkcom" "$msg" -hm decls.i)"
check "declarations t" "*** decls.i(1) W1272C: \`int' is used for declaration \`x'
*** decls.i(2) W8008C: enumerator list has optional comma" "$("$chkcom" "$msg" -ht decls.i)"
printf 'void g(void) { asm("nop"); __asm("nop"); }\n' >asm.i
check "asm statements" "" "$("$chkcom" "$msg" asm.i)"
check "asm statements e s1 s3" "*** asm.i(1) W9100C: asm statement is used
*** asm.i(1) W9503C: asm statement is used
*** asm.i(1) W9504C: asm statement is used
*** asm.i(1) W9100C: asm statement is used
*** asm.i(1) W9503C: asm statement is used" "$("$chkcom" "$msg" '-he;s1;s3' asm.i)"
grammar_case "grammar t" -ht "*** grammar.i(1) W8011C: semicolon expected at the end of member declaration" 1
grammar_case "grammar m" -hm "*** grammar.i(1) W8011C: semicolon expected at the end of member declaration
*** grammar.i(2) E8609C: \`break' found outside switchs and loops
*** grammar.i(3) W8307C: hexadecimal integer constant \`0x100000000' is too large" 2

# The built-in calls' notes; the multiply and divide helpers are declared
# without their switches.
printf 'void f(void) { __DI(); __set_il(3); __set_vect(1, f); }\nint g(int a) { return __mul(a, 2); }\n' >builtins.i
builtin_case() {  # name items expected
  check "$1" "$3" "$("$chkcom" "$msg" $2 builtins.i | grep -E 'W9[0-9]{3}C|E')"
}
builtin_case "builtins" "" ""
builtin_case "builtins e" -he "*** builtins.i(1) W9102C: interrupt musc set function is used
*** builtins.i(1) W9104C: interrupt level set function is used
*** builtins.i(2) W9205C: builtin function __mul() is used"
builtin_case "builtins e s7 s1" "-he;s7;s1" "*** builtins.i(1) W9102C: interrupt musc set function is used
*** builtins.i(1) W9104C: interrupt level set function is used
*** builtins.i(1) W9104C: interrupt level set function is used
*** builtins.i(1) W9520C: bector address set function __set_vect() is used
*** builtins.i(2) W9205C: builtin function __mul() is used
*** builtins.i(2) W9205C: builtin function __mul() is used
*** builtins.i(2) W9509C: builtin function __mul() is used"
check "register access" "*** builtins.i(1) E4212C: only one argument is specified" \
  "$(printf 'void f(void) { __regload(1); }\n' >builtins.i; "$chkcom" "$msg" builtins.i)"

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
