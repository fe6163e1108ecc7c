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

# Assembles and links SOURCE.asm into $work/NAME.abs.
build_program() {
  local name
  name=$(basename "$1" .asm)
  cp "$1" "$work/" &&
    (cd "$work" && "$M513_BIN/qasm513s" -cpu KQ51673 "$name.asm" >/dev/null &&
      "$M513_BIN/qlnk513s" -cpu KQ51673 -o "$name.abs" "$name.obj" >/dev/null) || fail "cannot build $name"
}
# A program of the test host's first-core cases, and a fixture of
# programs/ (which runs on the corpus's memory).
assemble() { build_program "$PROGRAMS/wv513f3_$1/files/$1.asm"; }
fixture() { build_program "$(dirname "$0")/programs/$1.asm"; }

program_map=(--map 100 3FF 7 --map 500 1FFF 7 --map FE0000 FFFFFF 5)
fixture_map=(--map 1 AE 7 --map 100 38F 7 --map 500 8FF 7 --map FF0000 FF07FF 5 --map FFFC00 FFFFFF 5)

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
  printf '[x]\nfrom: here\ntargets: Wd513s1\noperands: odd\n' >"$work/bad.txt"
  expect 2 --registry "$work/bad.txt" --single 0 Wv513f3 Wd513s1
  grep -q "bad.txt:4: operands:" "$work/out" || fail "the bad operand condition is not named"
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
random_*)
  # The long-run mode on a million instructions of each pair, and on a
  # quarter million with self-modifying code (the code area is RAM the
  # streams write); a tenth of them in the sanitizer build.
  mode=${name#random_}
  smc=()
  n=1000000
  [ "${mode%%_*}" = smc ] && smc=(--smc) && mode=${mode#smc_} && n=250000
  case $mode in
    first) pair=(Wv513f3 Wd513s1) seed=3 ;;
    second_third) pair=(Wv513f1 Wv513f2) seed=4 ;;
    third) pair=(--chip 68 Wv513f2 Wd513s1) seed=5 ;;
    first_second) pair=(Wv513f3 Wv513f1) seed=6 ;;
    *) fail "no pair $mode" ;;
  esac
  expect 0 --random "$seed" "$(count $n)" "${smc[@]}" --used "$USED/$name" "${pair[@]}"
  grep -q "agree: $(count $n) instructions" "$work/out" || { cat "$work/out"; fail "the stream did not run whole"; }
  ;;
planted_fault)
  expect 1 --single 0 Wv513f3 "$TESTS_BIN/Wv513f3_planted.so"
  head -1 "$work/out" | grep -q "ADD     A,#" || { cat "$work/out"; fail "the faulty instruction is not named"; }
  grep -q "^  PS:" "$work/out" || fail "the flags are not shown"
  grep -q "last instructions of Wv513f3_planted" "$work/out" || fail "no history of the planted side"
  ;;
planted_fault_random)
  # Found at the faulty instruction in a long run: a fault in the flags
  # at its step; a store that no register shows, which the fast
  # comparison meets only later, by running the steps again exactly.
  expect 1 --random 1 200000 Wv513f3 "$TESTS_BIN/Wv513f3_planted.so"
  head -1 "$work/out" | grep -q "ADD     A,#" || { cat "$work/out"; fail "the faulty ADD is not named"; }
  expect 1 --random 1 200000 Wv513f3 "$TESTS_BIN/Wv513f3_planted_store.so"
  head -1 "$work/out" | grep -q "MOVW    I:[0-9A-F]*,A" || { cat "$work/out"; fail "the faulty store is not named"; }
  at=$(head -1 "$work/out" | sed -n 's/.*MOVW    I:\([0-9A-F]*\),A.*/\1/p')
  grep -q "^  memory 0000$at: " "$work/out" || { cat "$work/out"; fail "the stored byte is not shown"; }
  ! grep -q "^  [A-Z0-9]*: " "$work/out" || { cat "$work/out"; fail "a register is shown as differing"; }
  ;;
outside_bytes)
  # What a push to a byte only one side holds left there is put back, so
  # that a later word read of it agrees; with the first side faulting the
  # comparison ends at the fault.
  fixture io_push
  io=("${fixture_map[@]}" --load "$work/io_push.abs" --reg PCB=FF --reg PC=0 --reg SSP=B0 --reg PS=0020 --until done)
  expect 0 "${io[@]}" --used "$USED/$name" Wd513s1 Wv513f3
  grep -q "agree: 3 instructions, 0 faulted on both, 0 on Wd513s1 alone" "$work/out" || { cat "$work/out"; fail "the read after the push differs"; }
  expect 0 "${io[@]}" Wv513f3 Wd513s1
  grep -q "agree: 2 instructions, 0 faulted on both, 1 on Wv513f3 alone" "$work/out" || { cat "$work/out"; fail "the first side's fault did not end the run"; }
  ;;
deleted_*)
  # Each entry the long runs needed, on a fixture that shows its
  # difference (programs/) or on the stream that meets it first: the run
  # agrees and uses the entry, and without the entry it differs at the
  # instruction.
  entry=${name#deleted_}
  pair=(Wv513f3 Wd513s1)
  ps=0020
  end=(--until done)
  case $entry in
    subdc-non-decimal-carry) program=subdc at="SUBDC   A" regs=(--reg SSP=800) ;;
    ps-bit7-stored-in-register-bank) program=pushw_ps at="PUSHW   PS" regs=(--reg SSP=186) ;;
    ps-bit7-trap-frame-in-register-bank) program=trap_frame at="???" regs=(--reg SSP=190) ;;
    operand-on-own-pointer) program=own_pointer at="DEC     @RW3+" regs=(--reg SSP=800) ;;
    call-target-read-after-push) program=call_push at="CALL    @RW2" regs=(--reg SSP=186) ;;
    string-count-written-over) program=count_over at="FILSWI  DTB" regs=(--reg SSP=800) ;;
    operand-bytes-past-the-map) program=past_the_map at="FF0001  62 " regs=() ;;
    prefix-left-after-fault) program="" at="MOVW    A,@RW6+0A" ;;
    cmr-string-count-second-core) program=cmr_count at="CMR ; MOVSI   DTB,DTB" regs=(--reg SSP=800) ps=0120
      pair=(Wv513f3 Wv513f1) ;;
    ncc-string-flags-second-core) program=ncc_scan at="NCC ; SCEQI   DTB" regs=(--reg SSP=800) pair=(Wv513f3 Wv513f1) ;;
    code-in-register-banks) program=register_code at="000180  633000FF" regs=(--reg SSP=800) end=(--steps 10) ;;
    *) fail "no run for the entry $entry" ;;
  esac
  if [ -n "$program" ]; then
    fixture "$program"
    run=("${fixture_map[@]}" --load "$work/$program.abs" "${regs[@]}" --reg PCB=FF --reg PC=0 --reg PS="$ps" "${end[@]}"
      "${pair[@]}")
    # Only the first two bytes of its code are mapped.
    [ "$program" = past_the_map ] && run=(--map 1 AE 7 --map 100 38F 7 --map 500 8FF 7 --map FF0000 FF0001 5
      --load "$work/$program.abs" --reg PCB=FF --reg PC=0 --reg PS=0020 --reg SSP=800 Wv513f3 Wd513s1)
  else
    run=(--random 1 5000 Wv513f3 Wd513s1)
  fi
  expect 0 "${run[@]}" --used "$USED/$name"
  grep -qx "$entry" "$USED/$name" || { cat "$work/out"; fail "the run does not use $entry"; }
  awk -v e="[$entry]" 'BEGIN{skip=0} $0==e{skip=1; next} /^\[/{skip=0} !skip' "$(dirname "$0")/../known_differences.txt" >"$work/registry.txt"
  expect 1 --registry "$work/registry.txt" "${run[@]}"
  head -1 "$work/out" | grep -qF "$at" || { cat "$work/out"; fail "without $entry the difference is not reported at $at"; }
  ;;
registry_entry_deleted)
  # Without the entry of PS bit 7 the calls differ at their first step.
  assemble calls
  awk 'BEGIN{skip=0} /^\[ps-bit7\]$/{skip=1; next} /^\[/{skip=0} !skip' "$(dirname "$0")/../known_differences.txt" >"$work/registry.txt"
  expect 1 --registry "$work/registry.txt" "${program_map[@]}" --load "$work/calls.abs" --reg SSP=800 --reg PS=0020 \
    --until done Wv513f3 Wd513s1
  grep -q "^  PS: 0020 (Wv513f3), 00A0 (Wd513s1)" "$work/out" || { cat "$work/out"; fail "PS bit 7 not reported"; }
  ;;
range_script)
  # The range script on two seeds of two pairs: a table row each, with a
  # seed that differs and its report kept under a registry without the
  # entry it needs.
  script=$(dirname "$0")/../simdiff_range.sh
  root=$(cd "$(dirname "$SIMDIFF")/.." && pwd)
  awk 'BEGIN{skip=0} $0=="[prefix-left-after-fault]"{skip=1; next} /^\[/{skip=0} !skip' \
    "$(dirname "$0")/../known_differences.txt" >"$work/registry.txt"
  PAIRS="Wv513f3 Wd513s1
Wv513f1 Wv513f2" bash "$script" -j 2 -k "$work/kept" -r "$work/registry.txt" --plain 1 2 5000 "$root" >"$work/table" 2>&1 ||
    { cat "$work/table"; fail "the range script failed"; }
  grep -Eq '^Wv513f3 Wd513s1 +plain +2 +1 +1 +[0-9]+ +[0-9.]+ +1\(4762\)$' "$work/table" || { cat "$work/table"; fail "no row of the first pair"; }
  grep -Eq '^Wv513f1 Wv513f2 +plain +2 +2 +0 +10000 ' "$work/table" || { cat "$work/table"; fail "no row of the second pair"; }
  [ -f "$work/kept/Wv513f3_Wd513s1.plain.1.txt" ] || fail "the report of the seed that differs is not kept"
  bash "$script" 2 1 5000 "$root" >/dev/null 2>&1 && fail "a range from 2 down to 1 is taken"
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
