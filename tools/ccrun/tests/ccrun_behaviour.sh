#!/usr/bin/env bash
# ccpp and ccrun end to end on small fixtures: exit codes, the messages
# that name a failed step, the work files and the console.
#   ccrun_behaviour.sh CCRUN CCPP FIXTURES
set -u
ccrun=$1 ccpp=$2 fixtures=$3
scratch=${TMPDIR:-/tmp}
{ [ -d "$scratch" ] && [ -w "$scratch" ]; } || scratch=/tmp
work=$(mktemp -d "$scratch/ccrun_behaviour.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}

# expect NAME STATUS STDERR_PATTERN COMMAND...: the exit status, and a line
# of standard error matching the pattern (none when the pattern is empty).
expect() {
  local name=$1 status=$2 pattern=$3
  shift 3
  "$@" > "$work/out" 2> "$work/err"
  local got=$?
  [ "$got" = "$status" ] || bad "$name: exit status $got, expected $status; stderr: $(head -5 "$work/err")"
  if [ -n "$pattern" ]; then
    grep -qE -- "$pattern" "$work/err" || bad "$name: no line matching '$pattern' in: $(head -5 "$work/err")"
  elif [ -s "$work/err" ]; then
    bad "$name: unexpected messages: $(head -5 "$work/err")"
  fi
}

# Failures name their step and show the tool's own message.
expect syntax_error 126 '^ccrun: step ccores failed' "$ccrun" "$fixtures/syntax_error.c"
grep -q 'syntax_error.c(1)' "$work/err" || bad "syntax_error: the compiler's message is not shown"
expect undefined 126 '^ccrun: step qlnk513s failed' "$ccrun" "$fixtures/undefined.c"
grep -q '_missing' "$work/err" || bad "undefined: the linker's message is not shown"
expect asm_refused 126 '^ccrun: step qasm513s failed: compiler output refused by the assembler' \
  "$ccrun" "$fixtures/asm_refused.c"
grep -q 'E4543A' "$work/err" || bad "asm_refused: the assembler's message is not shown"
expect missing_file 126 '^ccrun: cannot read .*nothing\.c: no such file' "$ccrun" "$work/nothing.c"
expect no_source 126 'no source given' "$ccrun"
expect other_input 126 'cannot take .*notes\.txt: give C sources \(\.c\), assembly sources \(\.asm\) and objects' \
  "$ccrun" "$fixtures/undefined.c" "$work/notes.txt"
expect bad_model 126 'S, M, C or L' "$ccrun" -model X "$fixtures/undefined.c"
expect bad_limit 126 'positive number' "$ccrun" -limit 0 "$fixtures/undefined.c"
expect unknown_chip 126 'does not know the chip KQ0' "$ccrun" -chip KQ0 "$fixtures/undefined.c"
printf '#error not for this chip\n' > "$work/pp_error.c"
expect pp_error 126 '^ccrun: step ppcores failed' "$ccrun" "$work/pp_error.c"
grep -q 'pp_error.c(1) E4077P: #error not for this chip' "$work/err" || bad "pp_error: the preprocessor's message is not shown"

# ends NAME STATUS STDOUT_PATTERN COMMAND...: the exit status, a line of
# standard output matching the pattern, and no messages.
ends() {
  local name=$1 status=$2 pattern=$3
  shift 3
  expect "$name" "$status" '' "$@"
  grep -qE -- "$pattern" "$work/out" || bad "$name: no line matching '$pattern' in the output: $(head -5 "$work/out")"
}

# The program's ends, after its console text.
e2e=$fixtures/../../../../toolchain/cc/runtime/tests/e2e
ends limit 124 '^instruction limit reached$' "$ccrun" -limit 5000 "$e2e/rt_loop.c"
ends abort 134 '^abort$' "$ccrun" "$e2e/rt_abort.c"
[ "$(cat "$work/out")" = "$(printf 'a\nabort')" ] || bad "abort: the console before the abort is lost"
ends bad_read 125 '^simulator stop: read of an unmapped address at 300000' "$ccrun" "$fixtures/bad_read.c"
ends no_code 125 '^simulator stop: no code at the program address at 300000' "$ccrun" -model M "$fixtures/no_code.c"
ends undefined_insn 125 '^simulator stop: undefined instruction at FF[0-9A-F]{4}$' \
  "$ccrun" "$fixtures/trap_call.c" "$fixtures/trap.asm"
# Chip series 0 loads a far bank with an immediate move, an instruction of
# the full core alone: its chips run on the simulator that has it.
expect far_data_series0 0 '' "$ccrun" -chip KQ51548 -model M "$fixtures/far_data.c"
expect far_data_series2 0 '' "$ccrun" -model M "$fixtures/far_data.c"
expect flood 7 'kept 4096 bytes; 904 more were lost \(-console 5000 keeps them\)' "$ccrun" "$fixtures/flood.c"
[ "$(wc -c < "$work/out")" = 4096 ] || bad "flood: $(wc -c < "$work/out") bytes of output, expected 4096"
[ "$(head -c 28 "$work/out")" = abcdefghijklmnopqrstuvwxyzab ] || bad "flood: the output is not the buffer"
# What the note says keeps them (the program writes the buffer itself, as
# far as the size it was built for).
expect flood_kept 7 '' "$ccrun" -console 5000 -D BUFFER=5000 "$fixtures/flood.c"
[ "$(wc -c < "$work/out")" = 5000 ] || bad "flood_kept: $(wc -c < "$work/out") bytes of output, expected 5000"
expect bad_console 126 '-console takes a number of bytes from 1 to 32768, not 0' "$ccrun" -console 0 "$fixtures/flood.c"
expect odd_stack 126 '-stack takes an even number of bytes' "$ccrun" -stack 101 "$fixtures/flood.c"
# A stack and a console too large for the layout's near RAM run into its
# constants: refused, though the linker only warns.
printf 'const char text[] = "constant";\nint main(void) { return text[0]; }\n' > "$work/constant.c"
expect overlap 126 'does not fit the run.s layout \(its sections overlap\)' \
  "$ccrun" -stack 32768 -console 7000 "$work/constant.c"
expect no_overlap 99 '' "$ccrun" -stack 32768 -console 5000 "$work/constant.c"
expect macros 41 '' "$ccrun" -D EXTRA=0 "$fixtures/macros.c"
# Far code larger than one bank: two modules of some 34 KB each spread
# over the banks below 0xFE in the models with far code; near code cannot.
far_module() {
  local m=$1 i j
  echo "extern volatile int v;"
  for ((i = 0; i < 40; i++)); do
    echo "int f${m}_$i(int a) {"
    for ((j = 0; j < 60; j++)); do echo "  v = v * $((j + 3)) + a;"; done
    echo "  return a;"
    echo "}"
  done
}
far_module 1 > "$work/far1.c"
{
  echo "volatile int v;"
  for ((i = 0; i < 40; i++)); do echo "int f1_$i(int);"; done
  far_module 0 | tail -n +2
  echo "int main(void) {"
  echo "  int s = 0;"
  for ((i = 0; i < 40; i++)); do echo "  s += f0_$i(1) + f1_$i(1);"; done
  echo "  return s;"
  echo "}"
} > "$work/far0.c"
expect far_banks_M 80 '' "$ccrun" -model M "$work/far0.c" "$work/far1.c"
expect far_banks_L 80 '' "$ccrun" -model L "$work/far0.c" "$work/far1.c"
expect far_banks_S 126 '^ccrun: step qlnk513s failed' "$ccrun" -model S "$work/far0.c" "$work/far1.c"
grep -q 'E4364L: Section runs past the end of its bank : CODE$' "$work/err" || bad "far_banks_S: the linker's message is not shown"
expect macros_D 44 '' "$ccrun" -DEXTRA=3 "$fixtures/macros.c"

# Work files: kept with -keep, removed (with their folder) otherwise.
mkdir "$work/tmp"
TMPDIR=$work/tmp expect kept 41 '' "$ccrun" -keep "$work/keep" -D EXTRA=0 "$fixtures/macros.c"
for f in macros.asm macros.obj macros.abs macros.map; do
  [ -s "$work/keep/$f" ] || bad "kept: no $f in the -keep folder"
done
[ -z "$(ls -A "$work/tmp")" ] || bad "kept: a work folder was made in TMPDIR: $(ls "$work/tmp")"
TMPDIR=$work/tmp expect cleaned 41 '' "$ccrun" -D EXTRA=0 "$fixtures/macros.c"
[ -z "$(ls -A "$work/tmp")" ] || bad "cleaned: left in TMPDIR: $(ls "$work/tmp")"
TMPDIR=$work/tmp expect cleaned_after_failure 126 'step ccores' "$ccrun" "$fixtures/syntax_error.c"
[ -z "$(ls -A "$work/tmp")" ] || bad "cleaned_after_failure: left in TMPDIR: $(ls "$work/tmp")"

# Several sources make one program; alike base names keep apart.
mkdir -p "$work/other"
printf 'int twice(int x) { return x + x; }\n' > "$work/other/two.c"
printf 'int twice(int);\nint main(void) { return twice(21); }\n' > "$work/two.c"
expect two_sources 42 '' "$ccrun" -keep "$work/k3" "$work/two.c" "$work/other/two.c"
[ -s "$work/k3/two.obj" ] && [ -s "$work/k3/two_2.obj" ] || bad "two_sources: $(ls "$work/k3")"

# -c: the object alone.
expect compile_only 0 '' "$ccrun" -c -D EXTRA=1 -o "$work/m.obj" "$fixtures/macros.c"
[ -s "$work/m.obj" ] || bad "compile_only: no object"
# A library member names no library (the librarian takes no such object).
if grep -q 'lib513s.lib' "$work/m.obj"; then bad "compile_only: the object requests a library"; fi
"$ccrun" -keep "$work/k2" -D EXTRA=0 "$fixtures/macros.c" > /dev/null
grep -q 'lib513s.lib' "$work/k2/macros.asm" || bad "a program's object lost the driver's library request"
expect compile_only_two 126 '-c takes one C or assembly source' "$ccrun" -c -o "$work/x.obj" "$fixtures/macros.c" \
  "$fixtures/flood.c"

# No output replaces an input of the run: the source (by any name, a link
# too), a header it includes, or a source under a kept work file's name.
mkdir -p "$work/src/inc"
cp "$fixtures/macros.c" "$work/src/t.c"
cp "$fixtures/inc/value.h" "$work/src/inc/value.h"
ln -s t.c "$work/src/link.obj"
printf 'int main(void) { return 5; }\n' > "$work/src/p.asm"
cp -r "$work/src" "$work/src.orig"
expect over_source 126 'the output .*t\.c would replace the input' "$ccrun" -c -D EXTRA=1 -o "$work/src/t.c" "$work/src/t.c"
expect over_source_dot 126 'would replace the input' \
  "$ccrun" -c -D EXTRA=1 -o "$work/src/./t.c" "$work/src/t.c"
expect over_source_link 126 'would replace the input' "$ccrun" -c -D EXTRA=1 -o "$work/src/link.obj" "$work/src/t.c"
expect over_header 126 'the output .*value\.h would replace the input .*value\.h' \
  "$ccrun" -c -D EXTRA=1 -o "$work/src/inc/value.h" "$work/src/t.c"
expect over_kept_source 126 'the output .*p\.asm would replace the input' \
  "$ccrun" -keep "$work/src" "$work/src/p.asm"
diff -r "$work/src.orig" "$work/src" > /dev/null || bad "outputs over inputs: a source changed: $(diff -r "$work/src.orig" "$work/src")"
[ -z "$(ls "$work/src" | grep -v -x -e t.c -e inc -e link.obj -e p.asm)" ] || bad "outputs over inputs: files written: $(ls "$work/src")"

# Standard output that cannot be written: 3, whatever the program said.
expect console_full 3 '' sh -c '"$0" "$1" > /dev/full' "$ccrun" "$e2e/rt_abort.c"
expect console_closed 3 '' sh -c '"$0" "$1" >&-' "$ccrun" "$e2e/rt_abort.c"
expect print_args_full 3 '' sh -c '"$0" --print-ccores-args KQ51254 > /dev/full' "$ccrun"

# -X: more ccores options after the -K0 vector, the program still runs.
expect option_x 17 '' "$ccrun" -X -zfe=OE -keep "$work/k4" "$fixtures/switch_table.c"
grep -q 'DATA.H' "$work/k4/switch_table.asm" || bad "option_x: -zfe=OE did not reach ccores (no jump table)"
expect no_option_x 17 '' "$ccrun" -keep "$work/k5" "$fixtures/switch_table.c"
if grep -q 'DATA.H' "$work/k5/switch_table.asm"; then bad "no_option_x: a jump table at -K0 alone"; fi
expect option_x_compile 0 '' "$ccrun" -c -X -zfe=OE -o "$work/s.obj" "$fixtures/switch_table.c"

# -O N: the driver's vector of level N in place of the -K0 one (its -K
# digit, -Kloopcond below 2, case-if-branch, none of level 0's words);
# -X still comes after it. The loop's test is done once more before the
# loop where -Kloopcond is off.
expect bad_level 126 'takes a level from 0 to 4, not 5' "$ccrun" -O 5 "$fixtures/undefined.c"
expect bad_level_args 126 'takes a level from 0 to 4, not 9' "$ccrun" --print-ccores-args KQ51254 S 9
while read -r level has lacks; do
  "$ccrun" --print-ccores-args KQ51254 S "$level" > "$work/v$level" || bad "vector $level: ccrun failed"
  for w in ${has//,/ }; do grep -qx -- "$w" "$work/v$level" || bad "vector $level: no $w"; done
  for w in ${lacks//,/ }; do if grep -qx -- "$w" "$work/v$level"; then bad "vector $level: $w"; fi; done
done << 'LEVELS'
0 -K0,-Kloopcond,-zbe=be6=59,-zbe=513u2mult=no -zfe=Fcase-if-branch
1 -K1,-Kloopcond,-zfe=Fcase-if-branch -K0,-zbe=be6=59,-zfe=Fno-join-addresspass,-zbe=513u2mult=no
2 -K2,-zfe=Fcase-if-branch -Kloopcond,-zbe=be6=59
4 -K4,-zbe=513enh0033,-zfe=Fcase-if-branch -Kloopcond,-zbe=be6=59
LEVELS
printf 'int f(int n) { int i, s = 0; for (i = 0; i < n; i++) s += i; return s; }\nint main(void) { return f(5); }\n' \
  > "$work/loop.c"
for run in "0" "2" "2 -X -Kloopcond"; do
  # shellcheck disable=SC2086
  expect "level_$run" 10 '' "$ccrun" -O $run -keep "$work/o${run// /}" "$work/loop.c"
done
tests_k0=$(grep -c CMPW "$work/o0/loop.asm") tests_k2=$(grep -c CMPW "$work/o2/loop.asm")
tests_x=$(grep -c CMPW "$work/o2-X-Kloopcond/loop.asm")
[ "$tests_k2" -gt "$tests_k0" ] || bad "-O 2: the loop's test is not done before the loop ($tests_k2 and $tests_k0 tests)"
[ "$tests_x" = "$tests_k0" ] || bad "-O 2 -X -Kloopcond: $tests_x tests where -K0 has $tests_k0"

# ccpp: what ccores reads: no pseudo-file markers, one flag at most,
# comments gone, the header's lines marked.
expect ccpp 0 '' "$ccpp" -D EXTRA=2 "$fixtures/macros.c" "$work/m.i"
if grep -q '<built-in>\|<command-line>\|/\*' "$work/m.i"; then bad "ccpp: pseudo files or comments left"; fi
if grep -qE '^# [0-9]+ "[^"]*" [0-9] [0-9]' "$work/m.i"; then bad "ccpp: a marker with two flags"; fi
grep -qE '^# 1 ".*inc/value.h" 1$' "$work/m.i" || bad "ccpp: no entry marker of the header"
grep -qE '^# 2 ".*macros.c" 2$' "$work/m.i" || bad "ccpp: no return marker to the source"
grep -q 'return chip_ok + 40 + 2;' "$work/m.i" || bad "ccpp: macros not replaced: $(grep return "$work/m.i")"
expect ccpp_chip 0 '' "$ccpp" -chip KQ51548 -D EXTRA=2 "$fixtures/macros.c" "$work/f.i"
grep -q 'int chip_ok = 0;' "$work/f.i" || bad "ccpp_chip: KQ51548's macros taken for KQ51254's"
expect ccpp_error 2 '^ccpp: .* failed on .*nothing\.c' "$ccpp" "$work/nothing.c" "$work/n.i"
expect ccpp_usage 2 'give one input and one output' "$ccpp" "$fixtures/macros.c"
cp "$fixtures/macros.c" "$work/same.c"
expect ccpp_over_input 2 'would replace the input' "$ccpp" "$work/same.c" "$work/same.c"
cmp -s "$fixtures/macros.c" "$work/same.c" || bad "ccpp_over_input: the source was changed"
M513_CPP=$work/no-cpp expect ccpp_no_cpp 2 'cannot run the preprocessor' "$ccpp" "$fixtures/macros.c" "$work/z.i"
[ ! -e "$work/z.i" ] || bad "ccpp_no_cpp: an output was written"

# Help on standard output, and nothing else done.
expect help 0 '' "$ccrun" -help
grep -q '^usage: ccrun' "$work/out" && grep -q -- '-console BYTES' "$work/out" || bad "help: $(head -3 "$work/out")"
expect help_gnu 0 '' "$ccrun" --help "$work/nothing.c"
grep -q '^usage: ccrun' "$work/out" || bad "help_gnu: $(head -3 "$work/out")"
expect ccpp_help 0 '' "$ccpp" --help
grep -q '^usage: ccpp' "$work/out" || bad "ccpp_help: $(head -3 "$work/out")"

# Assembly sources and objects beside the C sources, as a GNU driver
# takes them.
printf '        .PROGRAM twice\n        .SECTION CODE, CODE, ALIGN=1\n        .GLOBAL _twice\n' > "$work/twice.asm"
printf '_twice:\n        LINK #0\n        MOVW A, @RW3+4\n        ADDW A, @RW3+4\n        UNLINK\n        RET\n        .END\n' \
  >> "$work/twice.asm"
expect with_asm 42 '' "$ccrun" "$work/two.c" "$work/twice.asm"
expect asm_only_c 0 '' "$ccrun" -c -o "$work/twice.obj" "$work/twice.asm"
expect with_obj 42 '' "$ccrun" "$work/two.c" "$work/twice.obj"

# A failure whose messages name the work files keeps them, and says where.
TMPDIR=$work/tmp expect kept_after_link 126 '^ccrun: the work files are kept in ' "$ccrun" "$fixtures/undefined.c"
kept=$(sed -n 's/^ccrun: the work files are kept in //p' "$work/err")
[ -s "$kept/undefined.obj" ] || bad "kept_after_link: no undefined.obj in '$kept'"
# The linker names the driver's work file the object was assembled from,
# which is gone: one line says which source it was and where its copy is.
gone=$(sed -n 's/^\*\*\* \(.*\)([0-9]*) E0105L: .*/\1/p' "$work/err")
[ -n "$gone" ] && [ ! -e "$gone" ] &&
  grep -qxF "ccrun: $gone is the assembler source $fixtures/undefined.c was compiled to, kept as ${kept}undefined.asm" \
    "$work/err" && [ -s "${kept}undefined.asm" ] || bad "kept_after_link: no note on '$gone': $(cat "$work/err")"
rm -rf "$work/tmp"/*
exit "$fail"
