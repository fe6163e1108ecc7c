#!/bin/bash
# The tests of simdiff, one function each: bash simdiff_test.sh NAME.
# SIMDIFF, M513_BIN, TESTS_BIN, PROGRAMS (the test host's first-core
# cases, whose programs are run here too) and USED come from the build.
set -u
name=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# Runs simdiff, expecting the exit code; its output in $work/out.
expect() {
  local code=$1
  shift
  "$SIMDIFF" "$@" >"$work/out" 2>&1
  local got=$?
  [ "$got" = "$code" ] || { cat "$work/out"; fail "simdiff $* exited $got, not $code"; }
}

assemble() {
  cp "$PROGRAMS/wv513f3_$1/files/$1.asm" "$work/" &&
    (cd "$work" && "$M513_BIN/qasm513s" -cpu KQ51673 "$1.asm" >/dev/null &&
      "$M513_BIN/qlnk513s" -cpu KQ51673 -o "$1.abs" "$1.obj" >/dev/null) || fail "cannot build $1"
}

program_map=(--map 100 3FF 7 --map 500 1FFF 7 --map FE0000 FFFFFF 5)

# The sanitizer build runs the corpora on a tenth of the random
# instructions and on two of the sixteen seeded states of the first core
# against the interpretive core (0 and 10, whose instructions use every
# entry those runs use): the same paths, in the time the ordinary build
# takes for all.
quick=${QUICK:-0}
count() { if [ "$quick" = 1 ]; then echo $(($1 / 10)); else echo "$1"; fi; }

case $name in
bad_input)
  expect 2 Wv513f3
  expect 2 --single 0 Wv513f3 Wd513s1 extra
  expect 2 --steps 0 --load x.abs Wv513f3 Wd513s1
  expect 2 --map 200 100 7 --load x.abs Wv513f3 Wd513s1
  grep -q "START <= END" "$work/out" || fail "no reason for the bad map"
  expect 2 --single 0 Wv513f3 NoSuchTarget
  grep -q "NoSuchTarget" "$work/out" || fail "the missing target is not named"
  expect 2 --single 0 --chip 71 Wv513f3 Wd513s1
  expect 2 "${program_map[@]}" --load "$work/missing.abs" Wv513f3 Wd513s1
  grep -q "cannot open" "$work/out" || fail "the missing program is not named"
  # A module that is no simulator target, and a registry that is no
  # registry.
  echo "not a module" >"$work/text.so"
  expect 2 --single 0 Wv513f3 "$work/text.so"
  libm=$(ls /lib/*/libm.so.6 /usr/lib/*/libm.so.6 2>/dev/null | head -1)
  if [ -n "$libm" ]; then
    expect 2 --single 0 Wv513f3 "$libm"
    grep -q "is not a simulator target" "$work/out" || fail "a library that is no target is not refused as such"
  fi
  printf '[x]\nfrom: here\ntargets: Wd513s1\nmemory: 1FF\n' >"$work/bad.txt"
  expect 2 --registry "$work/bad.txt" --single 0 Wv513f3 Wd513s1
  grep -q "bad.txt:4:" "$work/out" || fail "the registry's bad line is not named"
  printf '[x]\nfields: PS\n' >"$work/bad.txt"
  expect 2 --registry "$work/bad.txt" --single 0 Wv513f3 Wd513s1
  ;;
programs)
  # The end-to-end program of the calls on every target: the four agree.
  assemble calls
  for pair in "Wv513f3 Wd513s1" "Wv513f3 Wv513f1" "Wv513f1 Wv513f2" "--chip 68 Wv513f2 Wd513s1"; do
    expect 0 "${program_map[@]}" --load "$work/calls.abs" --reg SSP=800 --reg PS=0020 --reg RW3=1234 \
      --until done --used "$USED/programs_${pair// /_}" $pair
  done
  grep -q "agree: 27 instructions" "$work/out" || { cat "$work/out"; fail "the calls ran not to done"; }
  # The compiled program (signed multiply and divide among its
  # instructions) to its stop, and the block move, scan and fill to
  # filled (the wait after it needs an interrupt, which lock-step does not
  # raise).
  assemble compiled
  assemble strings
  for run in "compiled stop 71" "strings filled 16"; do
    set -- $run
    for pair in "Wv513f3 Wd513s1" "Wv513f3 Wv513f1" "Wv513f1 Wv513f2" "--chip 68 Wv513f2 Wd513s1"; do
      expect 0 --map 1 AE 7 --map 100 38F 7 --map 500 8FFF 7 --map FE0000 FEFFFF 7 --map FF0000 FFFFFF 5 \
        --load "$work/$1.abs" --reg SSP=800 --reg PS=0020 --reg ADB=FE --reg RW3=1234 --until "$2" \
        --used "$USED/programs_$1_${pair// /_}" $pair
    done
    grep -q "agree: [0-9]* instructions" "$work/out" || fail "$1 did not run"
  done
  grep -q "agree: 16 instructions" "$work/out" || { cat "$work/out"; fail "the strings ran not to filled"; }
  ;;
corpora_same_target)
  # Two copies of one module run as two targets and agree everywhere.
  expect 0 --single 3 Wv513f3 Wv513f3
  expect 0 --random 1 "$(count 20000)" Wv513f3 Wv513f3
  expect 0 --random 2 "$(count 20000)" --smc Wv513f1 Wv513f1
  ;;
single_first_interpretive_*)
  # The first core against the interpretive simulator's kind 70, two
  # seeded states a test.
  part=${name##*_}
  seeds="$((part * 2)) $((part * 2 + 1))"
  if [ "$quick" = 1 ]; then
    seeds=""
    [ "$part" = 0 ] || [ "$part" = 5 ] && seeds=$((part * 2))
  fi
  for seed in $seeds; do
    expect 0 --single "$seed" --used "$USED/$name.$seed" Wv513f3 Wd513s1
  done
  ;;
single_cores)
  # The fast cores against each other, and the third core against the
  # interpretive simulator's kind 68.
  expect 0 --single 1 --used "$USED/$name.1" Wv513f3 Wv513f1
  expect 0 --single 2 --used "$USED/$name.2" Wv513f1 Wv513f2
  expect 0 --single 3 --used "$USED/$name.3" --chip 68 Wv513f2 Wd513s1
  ;;
random_streams)
  expect 0 --random 1 "$(count 100000)" --used "$USED/$name.first" Wv513f3 Wd513s1
  expect 0 --random 1 "$(count 100000)" --used "$USED/$name.f3f1" Wv513f3 Wv513f1
  expect 0 --random 1 "$(count 100000)" --used "$USED/$name.f1f2" Wv513f1 Wv513f2
  expect 0 --random 1 "$(count 50000)" --used "$USED/$name.third" --chip 68 Wv513f2 Wd513s1
  ;;
random_streams_smc)
  # Self-modifying code: the code area is RAM the streams write.
  expect 0 --random 2 "$(count 20000)" --smc --used "$USED/$name.first" Wv513f3 Wd513s1
  expect 0 --random 3 "$(count 20000)" --smc --used "$USED/$name.f3f1" Wv513f3 Wv513f1
  expect 0 --random 4 "$(count 20000)" --smc --used "$USED/$name.f1f2" Wv513f1 Wv513f2
  expect 0 --random 5 "$(count 20000)" --smc --used "$USED/$name.third" --chip 68 Wv513f2 Wd513s1
  ;;
planted_fault)
  expect 1 --single 0 Wv513f3 "$TESTS_BIN/Wv513f3_planted.so"
  head -1 "$work/out" | grep -q "ADD     A,#" || { cat "$work/out"; fail "the faulty instruction is not named"; }
  grep -q "^  PS:" "$work/out" || fail "the flags are not shown"
  grep -q "last instructions of Wv513f3_planted" "$work/out" || fail "no history of the planted side"
  ;;
registry_entry_deleted)
  # Without the entry of PS bit 7 the calls differ at their first step.
  assemble calls
  awk 'BEGIN{skip=0} /^\[ps-bit7\]$/{skip=1; next} /^\[/{skip=0} !skip' "$(dirname "$0")/../known_differences.txt" >"$work/registry.txt"
  expect 1 --registry "$work/registry.txt" "${program_map[@]}" --load "$work/calls.abs" --reg SSP=800 --reg PS=0020 \
    --until done Wv513f3 Wd513s1
  grep -q "^  PS: 0020 (Wv513f3), 00A0 (Wd513s1)" "$work/out" || { cat "$work/out"; fail "PS bit 7 not reported"; }
  ;;
registry_all_used)
  for entry in $(sed -n 's/^\[\(.*\)\]$/\1/p' "$REGISTRY"); do
    cat "$USED"/* 2>/dev/null | grep -qx "$entry" || fail "no run uses the known difference $entry"
  done
  ;;
closed_output)
  # A verdict or a report that cannot be written is never taken for one:
  # exit 3 into a closed standard output, a full device or a closed pipe.
  "$SIMDIFF" --random 0 1 Wv513f3 Wd513s1 >&- 2>"$work/err"
  got=$?
  [ "$got" = 3 ] || fail "with standard output closed: exit $got ($(head -3 "$work/err"))"
  "$SIMDIFF" --random 0 1 Wv513f3 Wd513s1 >/dev/full 2>"$work/err"
  got=$?
  [ "$got" = 3 ] || fail "onto a full device: exit $got ($(head -3 "$work/err"))"
  "$TESTS_BIN/e2e_harness" head 0 -- "$SIMDIFF" --random 0 1 Wv513f3 Wd513s1 >"$work/err" 2>&1
  got=$?
  [ "$got" = 3 ] || fail "into a pipe without a reader: exit $got ($(head -3 "$work/err"))"
  ;;
*)
  fail "no test $name"
  ;;
esac
echo "simdiff.$name: ok"
