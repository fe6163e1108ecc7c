#!/usr/bin/env bash
# The repeated rounds of level 3 under their trace (-zmpa=Si): the whole
# trace of a loop as a byte golden (its captions are Shift-JIS), a unit no
# round changes stopping after round 1, s0 suppressing every round and s5
# raising the limit; level 4's equal-compare loops with and without the
# fast pre-loop; and a huge body in bounded time.
#   repeat_dumps.sh CCORES CASES_DIR [SECONDS]
# With M513_RECORD=1 the expected trace is written anew.
set -u
ccores=$1 cases=$2
bound=${3:-60}
work=$(mktemp -d "${TMPDIR:-/tmp}/repeat_dumps.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }
sjis() { printf '%s' "$1" | iconv -f UTF-8 -t CP932; }

trace() {  # NAME SOURCE OPTION...
  local name=$1 src=$2
  shift 2
  "$ccores" -O "-K${level:-3}" -zmpa=Si "$@" "$src" "$work/$name.asm" > "$work/$name.out" 2> "$work/$name.err" ||
    say "$name: exit code $?"
}
has() {  # NAME TEXT: the trace holds the line
  grep -qxF -- "$(sjis "$2")" "$work/$1.err" || say "$1: no line '$2'"
}
count() {  # NAME TEXT EXPECTED: how often the line appears
  local n
  n=$(grep -cxF -- "$(sjis "$2")" "$work/$1.err")
  [ "$n" = "$3" ] || say "$1: '$2' $n times, expected $3"
}

trace loop "$cases/repeat.c"
if [ "${M513_RECORD:-}" = 1 ]; then
  cp "$work/loop.err" "$cases/repeat_trace.expected"
elif ! cmp -s "$cases/repeat_trace.expected" "$work/loop.err"; then
  say "the trace differs from repeat_trace.expected:"
  diff <(iconv -f CP932 -t UTF-8 "$cases/repeat_trace.expected") <(iconv -f CP932 -t UTF-8 "$work/loop.err") | head -40
fi
has loop "* 繰り返し回数の上限は 3 回です."
count loop "          ++ MP_Sweep_DeadCode - start ++" "$(grep -c '^繰り返し ' <(iconv -f CP932 -t UTF-8 "$work/loop.err"))"

# A unit no round changes: round 2 finds the counts of round 1 and stops,
# its table showing equal columns.
trace still "$cases/repeat_still.c"
count still "繰り返し 1 回目" 1
count still "繰り返し 2 回目" 0
count still "                  (1回目)  " 1
iconv -f CP932 -t UTF-8 "$work/still.err" | awk '/^     (IS|OUD|LGH) / && $2 != $3 { bad = 1 } END { exit bad }' ||
  say "still: the input and output columns differ"

# s0: the suppression message between two empty lines and nothing else.
trace s0 "$cases/repeat.c" -zmpa=s0
sjis $'\n***** 繰り返しの最適化は抑止されました *****\n\n' > "$work/s0.expected"
cmp -s "$work/s0.expected" "$work/s0.err" || say "s0: the trace is not the suppression message alone"

# s5 overrides the level's 3.
trace s5 "$cases/repeat.c" -zmpa=s5
has s5 "* 繰り返し回数の上限は 5 回です."

# The limit s gives holds below level 3 too; without it level 2 runs no
# round.
level=2 trace k2s2 "$cases/repeat.c" -zmpa=s2
has k2s2 "* 繰り返し回数の上限は 2 回です."
count k2s2 "繰り返し 1 回目" 1
level=2 trace k2 "$cases/repeat.c"
[ -s "$work/k2.err" ] && say "k2: a trace without a limit"

# Level 4's equal-compare loop: the message for the loop whose mapped
# values die in it, none for the one that returns them; the rewritten
# loop tests a against b first.
"$ccores" -O -K4 -zmpa=mg -zmpa=Z80000020 "$cases/true_ratio.c" "$work/ratio.asm" > "$work/ratio.out" \
  2> "$work/ratio.err" || say "ratio: exit code $?"
printf '! OPT MESSAGE. True Ratio Prediction in cmpfold : line 3\n' | cmp -s - "$work/ratio.err" ||
  { say "ratio: the messages differ:"; cat "$work/ratio.err"; }
first=$(awk '/^; Function:cmpfold/ { on = 1 } on && / (beq|bne) / { print; exit }' "$work/ratio.out")
[[ $first =~ \ beq\ .*\(\"a\".*\(\"b\" ]] || say "ratio: the loop's first test is '$first'"

# The byte-offset walk over two int arrays gets the fast pre-loop: with
# two chunks, the blocks after Branch Opt as a golden
# (markers left out), and the shape that matters: two 32-bit loads a
# chunk at 0 and 4 bytes on and the test of the bits beside 32 in both
# halves. The loops whose counter or mapped values are used after them
# get no pre-loop.
"$ccores" -O -K4 -zmpa=Q2 -zmpa=Z80000020 "$cases/true_ratio_walk.c" "$work/walk.asm" > "$work/walk.out" 2>&1 ||
  say "walk: exit code $?"
grep -v ' sid ' "$work/walk.out" > "$work/walk.dump"
if [ "${M513_RECORD:-}" = 1 ]; then
  cp "$work/walk.dump" "$cases/true_ratio_walk.expected"
elif ! cmp -s "$cases/true_ratio_walk.expected" "$work/walk.dump"; then
  say "walk: the dump differs from true_ratio_walk.expected:"
  diff "$cases/true_ratio_walk.expected" "$work/walk.dump" | head -40
fi
[ "$(grep -c ' load    i4 .*"o".* ]+0/c)' "$work/walk.dump")" = 2 ] || say "walk: not two 32-bit loads at 0"
[ "$(grep -c ' load    i4 .*"o".* ]+4/c)' "$work/walk.dump")" = 2 ] || say "walk: not two 32-bit loads at 4"
[ "$(grep -c ' and     i4 .*cnt:[^ ]*:-2097185$' "$work/walk.dump")" = 2 ] || say "walk: no test of the bits beside 32"
grep -q ' load    i4 ' "$work/ratio.out" && say "ratio: a pre-loop for a loop whose counter is used after it"
# Q0 turns it off, and chunks beyond a displacement's reach are refused.
for q in 0 1024; do
  "$ccores" -O -K4 -zmpa=Q$q -zmpa=Z80000020 "$cases/true_ratio_walk.c" "$work/q$q.asm" > "$work/q$q.out" 2>&1
  grep -q ' load    i4 ' "$work/q$q.out" && say "walk at Q$q: a pre-loop"
done

# A body of many thousand operations ends in bounded time.
{
  echo 'int v[8]; int big(int n) { int i, s = 0; for (i = 0; i < n; i++) {'
  for k in $(seq 1 4000); do echo "s += v[$((k % 8))] * $k; v[$(((k + 3) % 8))] = s;"; done
  echo '} return s; }'
} > "$work/big.c"
SECONDS=0
timeout "$bound" "$ccores" -O -K3 "$work/big.c" "$work/big.asm" > /dev/null 2>&1 || say "big: exit code $? after ${SECONDS}s"
exit $fail
