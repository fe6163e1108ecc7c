#!/bin/bash
# anacom end to end: the database files of small sources byte for byte
# and as anadump prints them, its options and its exit codes.
#   anacom_behaviour.sh ANACOM ANADUMP CASES [--update]
# Each CASES/NAME.c has its dump in CASES/NAME.dump (the basic-type
# entries left out):
#   shared_entity  a prototype, its definition and a second prototype: one
#                  entity, one graph block
#   calls          direct calls with their argument types; calls through
#                  a pointer record nothing
#   parameters     (void) counts no parameter, (int a, ...) one, an
#                  old-style definition its names
#   enum_uses      enumerator uses at file level before and after a
#                  function have no context, in the body the function's
#   after_function an address in a file-scope initializer after a
#                  function definition has no context either: a
#                  reference outside every function is charged to none,
#                  not to the function defined before it (a choice of
#                  ours, docs/reference/analyzer.md says why)
#   statements     every counted statement kind
#   types          shared pointer ids, arrays, tags, an unnamed structure
#   assembly       asm statements outside the functions give grf.q its
#                  assembly marker once; an extern object never defined
#                  keeps its description
#   implicit       a function declared by its call has its description,
#                  with the implicit mark
#   accesses       a = b; in a body: a written, b read, in the function's
#                  context; an address taken is read once
#   initializers   file-level and static initializers are writes at their
#                  line, an address constant a read; an automatic one is
#                  written by its statement
#   front_differences  an overflowed constant shift keeps its value (no
#                  error), a block's extern array is the one entity of its
#                  declaration and its use, -> through a cast far pointer
#   asm_operands   an asm statement's stored operand is written, its
#                  loaded one read; asm inside a function alone gives no
#                  assembly marker
#   positions      a declaration's specifier and identifier on different
#                  lines: the identifier's line
#   typedefs       a typedef's type with every typedef name in it spelled
#                  out
set -u
anacom=$1
anadump=$2
cases=$3
update=${4:-}
fail=0
check() {  # name expected actual
  if [[ "$2" != "$3" ]]; then
    echo "FAIL: $1"; diff <(printf '%s\n' "$2") <(printf '%s\n' "$3"); fail=1
  fi
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
work=$(pwd -P)
hex() { od -An -tx1 -v "$1" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

# Nothing recorded: xref.q is the three empty blocks, grf.q the file
# table alone, xcall.q the 19 basic-type entries.
"$anacom" /dev/null; rc=$?
check "empty exit" 0 "$rc"
check "empty xref.q" "40 00 00 00 23 78 72 65 10 00 00 00 01 00 00 00 00 00 00 00 10 02 00 00 10 00 00 00 31 00 00 00 00 00 00 00 10 02 00 00 10 00 00 00 32 00 00 00 00 00 00 00 10 02 00 00 00 00 00 00 00 00 00 10" "$(hex xref.q)"
check "empty grf.q" "20 00 00 00 23 67 72 66 10 00 00 00 01 00 00 00 00 00 00 00 10 02 00 00 00 00 00 00 00 00 00 10" "$(hex grf.q)"
check "basic types" 19 "$("$anadump" xcall.q | grep -c '^    :0::')"
check "int entry" "    :0::int:t10=r10;-32768;32767;\$" "$("$anadump" xcall.q | grep ':0::int:')"

# One definition: its entry with the absolute path, the function end.
printf 'int main(void)\n{\n  return 0;\n}\n' >a.c
rm -f *.q
"$anacom" a.c; rc=$?
check "a.c exit" 0 "$rc"
text=$(tr -d '\0' <xcall.q)
[[ "$text" == *"\$*1=$work/a.c:2:d:main:Fp;10\$::e::\$"* ]] || { echo "FAIL: definition entry in: $text"; fail=1; }

# The goldens.
for src in "$cases"/*.c; do
  name=$(basename "$src" .c)
  rm -f *.q
  cp "$src" .
  out=$("$anacom" "$name.c" 2>&1); rc=$?
  dump=$( { echo "exit $rc"; printf '%s\n' "$out"; "$anadump" -cwd="$work" xref.q grf.q xcall.q; } | grep -v '^    :0::')
  if [[ "$update" == --update ]]; then
    printf '%s\n' "$dump" >"$cases/$name.dump"
  else
    check "golden $name" "$(cat "$cases/$name.dump")" "$dump"
  fi
done

# Warnings only: exit 1, the files written; one error: exit 2 and none.
printf 'static int s;\n' >warn.c
printf 'int f(void) { return "a" * 2; }\nint g(void) { return h(); }\n' >error.c
rm -f *.q
out=$("$anacom" -w2 warn.c); rc=$?
check "warning exit" 1 "$rc"
check "warning line" "*** warn.c(1) W1204C: static symbol \`s' unused" "$out"
[[ -s xref.q && -s grf.q && -s xcall.q ]] || { echo "FAIL: files after warnings"; fail=1; }
rm -f *.q
out=$("$anacom" error.c); rc=$?
check "error exit" 2 "$rc"
[[ "$out" == *"E4209C"* ]] || { echo "FAIL: error line $out"; fail=1; }
[[ -e xref.q || -e grf.q || -e xcall.q ]] && { echo "FAIL: files written after an error"; fail=1; }

# An array sized by 70000 initializers, past the largest object, is
# taken without a word with its whole count.
{ printf 'char big[] = {'; for ((i = 1; i < 70000; i++)); do printf '1,'; done; printf '1};\n'; } >big.c
rm -f *.q
out=$("$anacom" big.c); rc=$?
check "initializer count exit" "0 " "$rc $out"
check "initializer count" '    object "big" type "char [70000]" flags 10001000 10000000' "$("$anadump" xref.q | grep 'object "big"')"

# A declared array past the largest object is built without a word.
printf 'long a[40000];\n' >wide.c
rm -f *.q
out=$("$anacom" wide.c); rc=$?
check "declared size exit" "0 " "$rc $out"
check "declared size" '      value 160000' "$("$anadump" xref.q | grep '      value ')"

# Under -O a repeated zero test is its first comparison and one against
# its opposite a constant: x is read once, on the first line.
printf 'int x;\nint g(void)\n{\n  if ((x == 0) || (x == 0)) return 1;\n  if ((x == 0) && (x != 0)) return 2;\n  return 0;\n}\n' >cond.c
rm -f *.q
"$anacom" -O cond.c
check "repeated zero test" "      read 0:4 context 1" "$("$anadump" xref.q | grep '      read ')"

# An unreadable source: its line on standard output, exit 2.
out=$("$anacom" nosuch.c 2>/dev/null); rc=$?
check "missing source" "nosuch.c: No such file or directory" "$out"
check "missing source exit" 2 "$rc"

# Options: -zva= names the files (the last of a kind wins, other texts
# are ignored); bad options pass without a word; -V prints the banner
# first; names after the source are ignored.
rm -f *.q
mkdir -p out
out=$("$anacom" -zva=xr=out/first.x -zva=xr=out/x.x -zva=dt=out/g.g -zva=cl=out/c.c -zva=lg=l.x \
      -K PIC -Kpi -Kno -K4 -zfoo=1 -YM,dir -Xq -w9 -zfe=Fbig-endian -V a.c extra.c); rc=$?
check "options exit" 0 "$rc"
check "banner first" "KELVORA Z4QN-16 Family ANACOM V30L15." "$(printf '%s\n' "$out" | head -1)"
check "banner alone" 3 "$(printf '%s\n' "$out" | wc -l)"
check "named files" "c.c g.g x.x" "$(ls out | tr '\n' ' ' | sed 's/ $//')"
[[ -e l.x || -e xref.q || -e extra.c ]] && { echo "FAIL: a file the options did not name"; fail=1; }

# A message file whose name holds a blank is taken whole.
msgfile=$(dirname "$anacom")/../lib/513/qcc513_a.msg
if [[ -f "$msgfile" ]]; then
  mkdir -p "m dir" && cp "$msgfile" "m dir/q.msg"
  out=$("$anacom" "-zfe=Mbm dir/q.msg" -w2 warn.c)
  check "message file with a blank" "*** warn.c(1) W1204C: static symbol \`s' unused" "$out"
fi

# An option file: its words in its place; one that cannot be read ends
# the run with 1.
printf -- '-zva=xr=opt.x\n' >words
rm -f *.q
"$anacom" -f words a.c
[[ -s opt.x && ! -e xref.q ]] || { echo "FAIL: option file words"; fail=1; }
out=$("$anacom" -f nowords a.c); rc=$?
check "missing option file" "nowords: No such file or directory" "$out"
check "missing option file exit" 1 "$rc"

# Standard input under "(stdin)": "-" and no name.
printf 'int f(void) { return 0; }\n' >s.c
rm -f *.q
"$anacom" - <s.c
check "stdin path" 1 "$(tr -d '\0' <xcall.q | grep -c "=$work/(stdin):")"

# Where the analyser's front end does without the compiler's checks: a
# parameter of a block's structure type and a file-level array never
# given its size pass silently, the array left without a size.
printf 'int arr[];\nvoid f(void) { struct s { int a; }; extern void g(struct s v); }\nint main(void) { return arr[0]; }\n' >diff.c
rm -f *.q
out=$("$anacom" -w5 diff.c); rc=$?
check "differences" "*** diff.c(2) W1163C: extern function \`g' declared in block" "$out"
check "differences exit" 1 "$rc"
check "array left incomplete" '    object "arr" type "int []" flags 00001000 10000000' "$("$anadump" xref.q | grep '"arr"')"

# The analysis-info lines of -zfe=ox, in their order; the calls that -zfe=otv
# inserts never reach the database.
printf 'int g(void);\nint h;\nint f(int a) { int x; x = a ? g() : h; return x; }\n' >info.c
rm -f *.q
out=$("$anacom" -zfe=ox info.c); rc=$?
check "info lines" "info.c 3 defun f
info.c 3 call g
info.c 3 access h
info.c 3 complexity f line 0 inst 2 complex 4" "$out"
check "info exit" 0 "$rc"
"$anacom" -zfe=otv info.c >/dev/null
check "inserted calls" "    call g at 0:3 arguments 0" "$("$anadump" xref.q grf.q | grep '^    call')"
check "inserted calls in the package" 1 "$(tr -d '\0' <xcall.q | grep -o ':c:[^:]*' | sort -u | wc -l)"
# The program points count from 1 over the run; the d dump comes after
# the walk and shows what it inserted, each trace call right behind its
# statement and ahead of that statement's cover call.
out=$("$anacom" -zfe=ovtd info.c)
check "program points" "info.c 3 segment 1 funcdef
info.c 3 reserve 2 return
info.c 3 reserve 3 functionend" "$(printf '%s\n' "$out" | grep -E ' (segment|reserve) ')"
check "info lines before the dump" "info.c 3 segment 1 funcdef" "$(printf '%s\n' "$out" | grep -v '^ *$' | head -1)"
check "inserted calls in the dump" "funcdef stmt __builtin_trace stmt __builtin_cover line stmt line stmt __builtin_trace return stmt __builtin_trace functionend terminate" \
  "$(printf '%s\n' "$out" | grep -oE '^\( [a-z]+|"__builtin_[a-z]+"' | sed 's/^( //; s/"//g' | tr '\n' ' ' | sed 's/ $//')"

# The checks of the modes and levels: Wn takes the previous-declaration
# note away, Wa switches on the fourth group, which -zfe=W alone does not
# reach in the compiler's gates; level 7 adds the call through a
# pointer, which level 4 has not.
printf 'int x;\nchar x;\n' >redecl.c
printf 'int (*h)(void);\nint f(void) { g(); return h(); }\n' >calls.c
check "note in force" 1 "$("$anacom" redecl.c | grep -c I0001C)"
check "Wn drops the note" 0 "$("$anacom" -zfe=Wn redecl.c | grep -c I0001C)"
check "Wn then W5 brings it back" 1 "$("$anacom" -zfe=Wn -zfe=W5 redecl.c | grep -c I0001C)"
check "Wa" "W1132C W1202C" "$("$anacom" -zfe=Wa calls.c | grep -o 'W[0-9]*C' | tr '\n' ' ' | sed 's/ $//')"
check "level 4 without 4117" 0 "$("$anacom" -w4 calls.c | grep -c W1373C)"
check "level 7 with 4117" 1 "$("$anacom" -w7 calls.c | grep -c W1373C)"
check "W0 silences the note" "E4086C E4158C" "$("$anacom" -zfe=W0 redecl.c | grep -o '[EWI][0-9]*C' | tr '\n' ' ' | sed 's/ $//')"
# -w is applied when the parse begins, after every -zfe= value.
check "the level of -w last" 1 "$("$anacom" -zfe=W0 -w7 calls.c | grep -c W1373C)"

# The type descriptions of one run in the order of their first use, byte
# for byte to the file's end: a pointer to a pointer, a second record of
# the same type through the memo, an array (behind a pointer: a bare array
# reaches no entry, as parameters and arguments decay), a pointer to a
# variadic function, an unnamed structure in full and a tagged one by
# name.
printf 'struct { int a; char b; } take(char **a, char **b, int (*t)[10], int (*f)(int, ...));\nstruct point get(void);\n' >ids.c
rm -f *.q
"$anacom" ids.c
start=$(grep -bao '\*1=' xcall.q | head -1 | cut -d: -f1)
expected="*1=$work/ids.c:1:*:take:Fp35=*36=*1,35,37=*38=ar10;0;9;10,39=*40=p10,.;10;41=s4a:10,0,16;b:1,16,8;;\$*1:2:*:get:Fp;42=xspoint:\$"
# After the text its zero, the pad to the next four bytes and the end
# block.
ids_hex() { od -An -tx1 -v | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }
text_hex="$(printf '%s' "$expected" | ids_hex) 00"
actual=$(tail -c +$((start + 1)) xcall.q | ids_hex)
matched=0
for pad in "" " ff" " ff ff" " ff ff ff"; do
  [[ "$actual" == "$text_hex$pad 00 00 00 00 10 02 00 00 00 00 00 00 00 00 00 10" ]] && matched=1
done
check "package ids" 1 "$matched"
[[ $matched == 1 ]] || printf '%s\n%s\n' "$text_hex" "$actual"

exit $fail
