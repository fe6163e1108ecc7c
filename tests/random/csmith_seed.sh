#!/usr/bin/env bash
# One random program, judged by two oracles: csmith writes it from the
# seed; ccrun builds and runs it in the four memory models on the fast
# and the interpretive simulator (oracle 1: all eight outputs equal), and
# avr-gcc -O0 builds it for simavr, a compiler of the same type model
# (8-bit char, 16-bit int, 32-bit long), whose checksum must be the same
# (oracle 2).
#
#   csmith_seed.sh BUILD SEED WORK
#
# BUILD is the build tree (bin/ccrun, bin/simrun), WORK a folder for
# the seed's files, kept when the seed does not agree. Prints one line,
#   SEED agreed CHECKSUM | SEED itself CHECKSUM | SEED differed WHAT |
#   SEED limit WHAT | SEED large
# (itself: oracle 1 alone, when the oracle's RAM cannot hold the program
# or its tools are missing)
# and ends 0 (agreed), 1 (differed), 3 (beyond the instruction limit on
# both compilers' runs: no result to compare), 4 (larger than every
# memory model holds) or 77 (csmith missing). A model whose banks the
# program overflows is named after the result and left out of it.
set -u
build=$(cd "$1" && pwd) seed=$2 work=$3
here=$(cd "$(dirname "$0")" && pwd)
ccrun=$build/bin/ccrun
real_simrun=$build/bin/simrun

# Instructions a program may run on the suite's simulators, and seconds
# on simavr, which runs the same program in more (8-bit) instructions.
limit=${CSMITH_LIMIT:-100000000}
avr_seconds=${CSMITH_AVR_SECONDS:-60}
# The generator's options, the macros and the hook of the checksum.
source "$here/csmith_program.sh"

if ! csmith_installed; then
  echo "$seed skipped: csmith or libcsmith-dev is not installed"
  exit 77
fi
mkdir -p "$work" || exit 1
cd "$work" || exit 1
# The runs name files in it from elsewhere: its full path.
work=$(pwd)
rm -f ./*.out ./*.err ./*.elf

differed() {
  echo "$seed differed $*"
  exit 1
}
# The work files of the runs stay for a seed that did not agree alone,
# and so do those that ccrun keeps of a step that failed (a model too
# large, a run past the limit), which it names on its standard error.
kept_work() {
  grep -ohs 'the work files are kept in [^ ]*/' ./*.err | sed 's/^the work files are kept in //' |
    while read -r dir; do case $dir in */ccrun.*/) rm -rf "$dir" ;; esac; done
}
trap 'status=$?; [ "$status" = 1 ] || { rm -rf keep.? program.elf program.o; kept_work; }; exit "$status"' EXIT

csmith_generate "$seed" || differed "$CSMITH_WHY"

# Oracle 1: the suite against itself.
sim_wrapper=$work/simrun_module.sh
cat > "$sim_wrapper" << EOF
#!/bin/sh
# simrun with the module of the run in place of ccrun's fast simulator.
shift
exec "$real_simrun" "\$M513_RANDOM_MODULE" "\$@"
EOF
chmod +x "$sim_wrapper"
first=
first_name=
beyond=
too_large=
for model in S M C L; do
  # The model's object, compiled once: both simulators' runs link it.
  # The stack the model's code needs: its deepest chain of frames (the
  # generated programs do not recurse), with 512 bytes for the library's
  # routines (printf is called from main alone), at least the layout's
  # default of 8 KB. ccrun's -stack gives the run that much.
  mkdir -p "keep.$model"
  if ! "$ccrun" -c -chip KQ51254 -model "$model" -keep "keep.$model" -I "$here/include" -I "$csmith_include" \
    "${macros[@]}" -o "keep.$model/program.obj" program.c > "compile.$model.out" 2> "compile.$model.err"; then
    if grep -qE 'E4550A|E4364L' "compile.$model.err"; then
      too_large="$too_large $model"
      continue
    fi
    differed "model $model does not compile: $(head -c 300 "compile.$model.err" | tr '\n' ' ')"
  fi
  frames=$(awk -f "$here/frame_chain.awk" -f "$here/stack_bound.awk" "keep.$model/program.asm")
  stack=$(( (frames + 512 + 1) / 2 * 2 ))
  [ "$stack" -lt 8192 ] && stack=8192
  if [ "$stack" -gt 32768 ]; then
    # More than ccrun's largest stack.
    too_large="$too_large $model (frames of up to $frames bytes)"
    continue
  fi
  for module in Wv513f3 Wd513s1; do
    run=$model.$module
    # Once a run has reached the limit the others would too: they are
    # still built, loaded and started, with a short limit.
    run_limit=$limit
    [ -n "$beyond" ] && run_limit=1000
    M513_SIMRUN=$sim_wrapper M513_RANDOM_MODULE=$module "$ccrun" -chip KQ51254 -model "$model" -limit "$run_limit" \
      -stack "$stack" "keep.$model/program.obj" > "$run.out" 2> "$run.err"
    status=$?
    if [ "$status" = 126 ] && grep -qE 'E4550A|E4364L|does not fit the run' "$run.err"; then
      # A section over 64 KB or past the end of its bank: more code or
      # data than the model's banks hold (the stack among them), which the
      # assembler or the linker tells; no fault of the code.
      too_large="$too_large $model"
      break
    fi
    if [ "$status" = 124 ] && [ -z "$first" ] && [ -z "$beyond" ]; then
      beyond=$run
      continue
    fi
    if [ -n "$beyond" ]; then
      [ "$status" = 124 ] || differed "model $model on $module: exit status $status where $beyond ran beyond the limit: $(head -c 300 "$run.err" | tr '\n' ' ')"
      continue
    fi
    if [ "$status" != 0 ]; then
      differed "model $model on $module: exit status $status: $(head -c 300 "$run.err" | tr '\n' ' ')$(tail -c 200 "$run.out" | tr '\n' ' ')"
    fi
    if [ -z "$first" ]; then
      first=$run.out
      first_name=$run
      first_run=(-chip KQ51254 -model "$model" -limit "$limit" -stack "$stack")
    elif ! cmp -s "$first" "$run.out"; then
      differed "model $model on $module printed $(tr '\n' ' ' < "$run.out"), $first_name $(tr '\n' ' ' < "$first")"
    fi
  done
done
[ -n "$too_large" ] && too_large=" (too large for model$too_large)"
[ -z "$first" ] && [ -z "$beyond" ] && { echo "$seed large larger than every model holds"; exit 4; }

# Oracle 2: avr-gcc and simavr.
if ! command -v avr-gcc > /dev/null || ! command -v simavr > /dev/null; then
  if [ -z "$first" ]; then
    echo "$seed limit beyond $limit instructions$too_large (no avr-gcc or simavr to tell whether it ends)"
    exit 3
  fi
  echo "$seed itself $(sed 's/^checksum = //' "$first")$too_large (avr-gcc or simavr is not installed)"
  exit 0
fi
# The type model of both: int 16 and long 32 bits, a signed right shift
# arithmetic; plain char is unsigned in ours (the front end's default,
# which -K0 keeps), so avr-gcc, signed by default, is told so.
avr=(avr-gcc -O0 -w -funsigned-char)
large_ram=$build/tests/avr_large_ram
oracle_ram() {
  # More data than the oracle's RAM: the suite alone judges.
  [ -n "$first" ] || { echo "$seed limit beyond $limit instructions$too_large ($1)"; exit 3; }
  echo "$seed itself $(sed 's/^checksum = //' "$first")$too_large ($1)"
  exit 0
}
# avr_build CORE [LINK OPTION...]: program.elf for the core, and in
# avr_room the bytes its data and its deepest chain of frames take (with
# 512 for the library's routines, printf's among them; the programs do
# not recurse). Fails when avr-gcc does; a program too large for the
# core's flash or RAM leaves "region" in avr.err.
avr_build() {
  local core=$1
  shift
  rm -f program.elf program.su
  "${avr[@]}" -mmcu="$core" -fstack-usage -I "$csmith_include" "${macros[@]}" -c program.c -o program.o > avr.err 2>&1 &&
    "${avr[@]}" -mmcu="$core" "$@" program.o "$here/avr_console.c" -o program.elf >> avr.err 2>&1 || return 1
  local ram frames
  ram=$(avr-size -A program.elf | awk '$1 == ".data" || $1 == ".bss" { n += $2 } END { print n + 0 }')
  frames=$(avr-objdump -d program.elf | awk -f "$here/frame_chain.awk" -f "$here/avr_stack_bound.awk" program.su -)
  avr_room=$((ram + frames + 512))
  avr_what="$ram bytes of data, frames of up to $frames"
}
# The chip's own 16 KB of RAM (0x100-0x40FF) on Debian's simavr; a
# program whose data and frames pass it, or whose code passes the flash,
# runs on the core of 256 KB of flash whose data space is RAM up to
# 0xFFFF (avr_large_ram, when built), its stack from the top.
avr_run=(simavr -m atmega1284p -f 16000000 program.elf)
avr_core=atmega1284p
avr_where=
if ! avr_build atmega1284p || [ "$avr_room" -gt 16384 ]; then
  [ -f program.elf ] || grep -q 'region' avr.err || differed "avr-gcc failed: $(head -c 300 avr.err | tr '\n' ' ')"
  [ -x "$large_ram" ] || oracle_ram "too large for the oracle's 16 KB of RAM or its flash${avr_what:+: $avr_what}"
  avr_what=
  if ! avr_build atmega2560 -Wl,--defsym=__stack=0xFFFF -Wl,--defsym=__DATA_REGION_LENGTH__=0xFE00; then
    grep -q 'region' avr.err && oracle_ram "too large for the oracle's flash and 64 KB of RAM"
    differed "avr-gcc failed: $(head -c 300 avr.err | tr '\n' ' ')"
  fi
  [ "$avr_room" -gt $((0x10000 - 0x200)) ] && oracle_ram "too large for the oracle's 64 KB of RAM: $avr_what"
  avr_run=("$large_ram" atmega2560 program.elf)
  avr_core=atmega2560
  avr_where=" (the oracle on 64 KB of RAM)"
fi
timeout "$avr_seconds" "${avr_run[@]}" > avr.out 2>&1
avr_status=$?
avr=$(grep -o 'checksum = [0-9A-F]*' avr.out | head -1)
if [ -z "$first" ]; then
  if [ "$avr_status" = 124 ]; then
    # Whether the program ends at all: the oracle's state coming back as
    # it was says it never does.
    never=
    if [ -x "$large_ram" ]; then
      timeout "$avr_seconds" "$large_ram" -repeat "$avr_core" program.elf > avr_repeat.out 2>&1
      [ $? = 3 ] && never=" (it never ends: $(grep -o 'the state repeats after [0-9]* instructions, every [0-9]*' avr_repeat.out) on the oracle)"
    fi
    echo "$seed limit beyond $limit instructions, and beyond ${avr_seconds}s on simavr$too_large$avr_where$never"
    exit 3
  fi
  differed "beyond $limit instructions on the suite's simulator, while simavr ends with ${avr:-no checksum}"
fi
[ -n "$avr" ] || differed "simavr printed no checksum (status $avr_status): $(tail -c 200 avr.out | tr '\n' ' ')"
ours=$(tr -d '\n' < "$first")
layout=
if [ "$ours" != "$avr" ]; then
  # avr-gcc lays structure members out without padding, the suite on even
  # addresses for the wider ones: a union of a structure and a scalar
  # reads different bytes. The program built with the suite's members
  # packed (-zfe=Fpack-member), in the first run's model, must then print
  # the oracle's checksum.
  "$ccrun" "${first_run[@]}" -X -zfe=Fpack-member -I "$here/include" -I "$csmith_include" "${macros[@]}" \
    program.c > packed.out 2> packed.err
  [ "$(tr -d '\n' < packed.out)" = "$avr" ] ||
    differed "the suite printed '$ours', avr-gcc on simavr '$avr' (with packed members: '$(tr -d '\n' < packed.out)')"
  layout=" (the members' layout: with packed members the suite agrees)"
fi
echo "$seed agreed ${ours#checksum = }$too_large$avr_where$layout"
exit 0
