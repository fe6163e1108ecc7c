#!/usr/bin/env bash
# The optimised register allocation through ccores on small programs: the
# global gather and its choice, a fresh pseudo register, a float in a
# register pair (made a compiler variable and given back), a static kept
# through its address (a far array's in a pair), a literal as a value
# candidate, a parameter kept in its argument register, a variable given
# a register inside one block with its loads and stores at the block's
# edges, a long kept out of the block registers, the debug directives of
# variables in registers, block registers and frame slots, and the
# peephole rules that read the predecessor lists; each program also runs
# right on the simulator at -K0 and optimised.
#   regalloc_opt.sh CCORES CCRUN CASES_DIR
set -u
ccores=$(realpath "$1") ccrun=$(realpath "$2") cases=$(realpath "$3")
work=$(mktemp -d "${TMPDIR:-/tmp}/regalloc_opt.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }
# The text of function _NAME in an assembly file, without comments.
function_text() { grep -v '^[[:space:]]*;' "$1" | sed -n "/^_$2:/,/^[[:space:]]*RET/p"; }
compile() {
  local name=$1 src=$2
  shift 2
  "$ccores" "$@" "$cases/$src" "$work/$name.asm" > "$work/$name.out" 2> "$work/$name.err"
  local code=$?
  [ "$code" -eq 0 ] || { say "$name: ccores exit code $code"; cat "$work/$name.err"; }
}

# The loop's counter and sum: both gathered, both in registers, no
# frame slot left for either.
compile loop loop.c -O -K2 -zbe=be4=22
for v in i s; do
  grep -Eq "^c:[0-9]+ +prg\($v\) +regno:-1 +type:i2 ref:[0-9]+ +def:[0-9]+ +gain:[0-9]+ +flag:0 arg:-1 oudn:[0-9]+$" "$work/loop.out" ||
    say "loop: the global gather does not list $v"
  grep -Eq "^c:[0-9]+ +prg\($v\) +regno:[0-7] " "$work/loop.out" || say "loop: $v has no register"
done
function_text "$work/loop.asm" f | grep -q '@RW3+-' && say "loop: a local is still in the frame: $(function_text "$work/loop.asm" f)"

# Under the register-argument convention the parameter stays in RW0 and
# the prologue does not store it.
compile param param.c -O -K2 -zbe=513newabi -zbe=be4=22
grep -Eq "^c:[0-9]+ +var\(n\) +regno:0 " "$work/param.out" || say "param: n is not kept in RW0"
text=$(function_text "$work/param.asm" f)
if printf '%s\n' "$text" | grep -Eq 'PUSHW|@RW3\+'; then say "param: n goes through its frame home: $text"; fi

# A compiler variable set and read once in one block becomes a pseudo
# register of the simple allocator: no global register, no frame slot.
# (t holds s's old value past s's new one, so copy propagation cannot
# give its read a value instead.)
compile pseudo pseudo.c -O -K2 -zbe=be4=22
sed -n '/global result (pud/,/STARTING/p' "$work/pseudo.out" | grep -Eq '^c:[0-9]+ +prg\(t\) +regno:-1 ' ||
  say "pseudo: t took part in the global choice: $(grep 'prg(t)' "$work/pseudo.out")"
function_text "$work/pseudo.asm" f | grep -q '@RW3+-' && say "pseudo: t went to a frame slot: $(function_text "$work/pseudo.asm" f)"

# A float is a candidate too: the optimiser makes it a compiler variable
# (the first-level dump moves into a prg of type r4), its last stage
# gives the variable back, and the loop keeps the sum in a register pair.
compile float float.c -O -K2 -zbe=be4=22 -zmpa=Z80010000
grep -Eq '^; ! [0-9a-f]+ move +r4 prg:' "$work/float.out" || say "float: s is not made a compiler variable"
grep -Eq '^c:[0-9]+ +var\(s\) +regno:[0246] +type:r4 ' "$work/float.out" ||
  say "float: s has no register pair: $(grep 'var(s)' "$work/float.out")"

# A static used often enough lives through its address in a register,
# loaded once at the entry and never stored; one used twice stays put.
# (Enough: besides the value the common-expression stage keeps from the
# load after the store.)
compile static static.c -O -K2 -zbe=be4=22
reg=$(sed -n '/global result (pud/,/STARTING/s/^c:[0-9]* *var(total) *regno:\([0-7]\) .*/\1/p' "$work/static.out" | head -1)
if [ -z "$reg" ]; then
  say "static: total has no register: $(grep 'var(total)' "$work/static.out")"
else
  text=$(function_text "$work/static.asm" f)
  [ "$(printf '%s\n' "$text" | grep -Ec "MOVW[[:space:]]+RW$reg, #")" = 1 ] || say "static: total's address is not loaded once: $text"
  printf '%s\n' "$text" | grep -Eq "@RW$reg\b" || say "static: total is not used through RW$reg: $text"
fi
grep -Eq '^c:[0-9]+ +var\(hits\) +regno:-1 ' "$work/static.out" || say "static: hits, used twice, got a register"

# Far data (models C and L): elements at five different places, whose
# addresses the common-expression stage cannot share, so that the array's
# 32-bit link address is read often: it lives in a register pair, loaded
# once; bit 6 leaves it in memory. A far scalar static is no candidate
# unless bit 27 is set.
for model in c l; do
  compile far_$model far.c -O -K2 -m$model -zbe=be4=22
  sed -n '/global result (pud/,/STARTING/p' "$work/far_$model.out" | grep -Eq '^c:[0-9]+ +var\(tab\) +regno:[0246] +type:u4 ' ||
    say "far ($model): tab's address has no register pair: $(grep 'var(tab)' "$work/far_$model.out")"
  [ "$(function_text "$work/far_$model.asm" f | grep -Ec 'MOVL[[:space:]]+A, #LI_1$')" = 1 ] ||
    say "far ($model): tab's address is not loaded once: $(function_text "$work/far_$model.asm" f)"
  grep -Eq '^c:[0-9]+ +\* var\(hits\) .*oudn:[2-9]' "$work/far_$model.out" && say "far ($model): hits is a candidate"
done
compile far_off far.c -O -K2 -ml -zbe=be4=22 -zbe=be4=6
sed -n '/global gather result/,/global result/p' "$work/far_off.out" | grep -Eq '^c:[0-9]+ +\* var\(tab\) ' &&
  say "far: bit 6 leaves tab a candidate"
compile far_scalar far.c -O -K2 -ml -zbe=be4=22 -zbe=be4=27
grep -Eq '^c:[0-9]+ +\* var\(hits\) +regno:-1 +type:u4 ref:[0-9]+ ' "$work/far_scalar.out" ||
  say "far: under bit 27 hits is no candidate: $(grep 'var(hits)' "$work/far_scalar.out")"

# The float a compiler variable gave back takes the id it has now: the
# ids given again after the promotion made the saved one another
# variable's here, and t lost its register pair. Strength reduction is
# off as the driver has it: its stepped index would take t's registers.
compile float_ids float_ids.c -O -K2 -Knostrength -zbe=be4=22
sed -n '/global result (pud/,/STARTING/p' "$work/float_ids.out" | grep -Eq '^c:[0-9]+ +var\(t\) +regno:[0246] +type:r4 ' ||
  say "float_ids: t has no register pair: $(grep 'var(t)' "$work/float_ids.out")"

# A literal object is a value candidate: the loop condition, placed
# twice, reads the literal twice; control set 4 bit 38 takes literals
# out.
compile literal literal.c -O -K2 -zbe=be4=22
grep -Eq '^c:[0-9]+ +\* var\([0-9]+\) +regno:-1 +type:u1 ref:2 +def:0 ' "$work/literal.out" ||
  say "literal: the loop's literal is no candidate: $(grep '\* var' "$work/literal.out")"
compile literal_off literal.c -O -K2 -zbe=be4=22 -zbe=be4=38
grep -Eq '^c:[0-9]+ +\* var\([0-9]+\) +regno:-1 +type:u1 ' "$work/literal_off.out" &&
  say "literal: bit 38 leaves the literal a candidate"

# -g describes the loop's variables by the registers the code keeps them
# in (after a leaf procedure's renaming), and the parameter kept in RW0.
compile debug loop.c -O -K2 -g
for v in i s; do
  reg=$(sed -n "s/^[[:space:]]*\._SYMBOL[[:space:]]*\"$v\", V, 5, R, \"\(RW[0-7]\)\"\$/\1/p" "$work/debug.asm")
  if [ -z "$reg" ]; then say "debug: $v is not described in a register: $(grep "\"$v\"" "$work/debug.asm")"; continue; fi
  [ "$v" = i ] && ! function_text "$work/debug.asm" f | grep -Eq "INCW[[:space:]]+$reg\$" &&
    say "debug: i is described in $reg, which the loop does not step"
done
compile debug_param param.c -O -K2 -g -zbe=513newabi
grep -Eq '^[[:space:]]*\._SYMBOL[[:space:]]*"n", P, 5, R, "RW0"$' "$work/debug_param.asm" ||
  say "debug: n is not described in RW0: $(grep '"n"' "$work/debug_param.asm")"

# With the global part off, -g describes x, which lives in its frame slot
# between the blocks, by that slot, and y, which only one block uses, by
# that block's register (y copies a, which changes before y's reads, so
# that copy propagation leaves y a variable).
compile debug_local local.c -O -K2 -g -zbe=be4=1
grep -Eq '^[[:space:]]*\._SYMBOL[[:space:]]*"x", V, 5, A, -2$' "$work/debug_local.asm" ||
  say "debug: x is not described by its frame slot: $(grep '"x"' "$work/debug_local.asm")"
grep -Eq '^[[:space:]]*\._SYMBOL[[:space:]]*"y", V, 5, R, "RW0"$' "$work/debug_local.asm" ||
  say "debug: y is not described by its block register: $(grep '"y"' "$work/debug_local.asm")"

# With the global part off, x gets RW1 in the block that works on it (y,
# with the larger gain, takes RW0): loaded from its home after the
# branch into the block, stored back before the block ends.
compile local local.c -O -K2 -zbe=be4=1 -zbe=be4=2 -zbe=be4=23
grep -Eq "^c:[0-9]+ +prg\(x\) +regno:1 type:i2 ref:4 def:1 gain:1$" "$work/local.out" || { say "local: x has no RW1 in its block"; cat "$work/local.out"; }
block=$(function_text "$work/local.asm" f | sed -n '/BEQ/,/^L_/p')
first=$(printf '%s\n' "$block" | sed -n '2p' | tr -s ' \t' ' ')
last=$(printf '%s\n' "$block" | tail -2 | head -1 | tr -s ' \t' ' ')
[ "$first" = " MOVW RW1, @RW3+-2" ] || say "local: no load of x at the block's entry: $block"
[ "$last" = " MOVW @RW3+-2, A" ] || say "local: no store of x at the block's exit: $block"

# A long gets no block register, however often the block uses it.
compile long long.c -O -K2 -zbe=be4=1 -zbe=be4=23
grep -Eq "^c:[0-9]+ +prg\(x\) +regno:-1 type:i4 ref:7 def:1 gain:0$" "$work/long.out" || say "long: x is not refused a block register"
grep -Eq "^c:[0-9]+ +prg\(x\) +regno:[0-7] " "$work/long.out" && say "long: x has a block register"

# Under bit 15 the cost parameters come from r_gain.dat in the current
# directory: an automatic threshold of 100 leaves the loop's variables in
# memory; reading stops at a line that is no number, the rest keep their
# defaults.
mkdir -p "$work/gain"
printf '3\n100\n' > "$work/gain/r_gain.dat"
(cd "$work/gain" && "$ccores" -O -K2 -zbe=be4=15 -zbe=be4=22 "$cases/loop.c" "$work/gain.asm" > "$work/gain.out" 2>&1) ||
  say "gain: ccores failed"
grep -Eq "^c:[0-9]+ +prg\((i|s)\) +regno:[0-7] " "$work/gain.out" && say "gain: r_gain.dat's threshold is not read"
printf '3\nmany\n100\n' > "$work/gain/r_gain.dat"
(cd "$work/gain" && "$ccores" -O -K2 -zbe=be4=15 -zbe=be4=22 "$cases/loop.c" "$work/gain.asm" > "$work/gain.out" 2>&1)
grep -Eq "^c:[0-9]+ +prg\(i\) +regno:[0-7] " "$work/gain.out" || say "gain: a line after one that is no number is read"

# The rules that read the predecessor lists fire at -K1.
compile rules rules.c -O -K1 -zbe=be6=126
for rule in t_opt_HoistCommonTail t_opt_DelBranchMove; do
  cat "$work/rules.out" "$work/rules.err" | grep -q "$rule" || say "rules: $rule does not fire"
done

# Each program runs right, at -K0 and with the options above.
run() {
  local src=$1
  shift
  "$ccrun" -chip KQ51254 "$@" "$cases/$src" > "$work/run.out" 2>&1
  local code=$?
  [ "$code" -eq 0 ] || { say "$src ($*): exit status $code"; cat "$work/run.out"; }
}
for src in loop.c param.c local.c long.c rules.c static.c float.c float_ids.c pseudo.c literal.c far.c; do
  run "$src"
  for level in 1 2 4; do run "$src" -X -O -X "-K$level"; done
done
run param.c -X -zbe=513newabi
run param.c -X -O -X -K2 -X -zbe=513newabi
for model in C L; do
  for level in 1 2 4; do run far.c -model $model -O $level; done
  run far.c -model $model -O 2 -X -zbe=be4=27
done
run local.c -X -O -X -K2 -X -zbe=be4=1
run long.c -X -O -X -K2 -X -zbe=be4=1
exit $fail
