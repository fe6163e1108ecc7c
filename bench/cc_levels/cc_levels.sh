#!/bin/bash
# What each optimisation level gives on small programs of the benchmark's
# own: every program beside this script is compiled by qcc513s at -O0 to
# -O4, -K SIZE and -K SPEED, linked and run by ccrun on the interpretive
# simulator Wd513s1, which counts cycles. Cycles are net of start-up and
# of the printing: each variant is built with the kernel run once and
# twice (-DREPS=1, -DREPS=2) and the difference taken. Code bytes are the
# CODE sections of the program's own object. When avr-gcc and the
# benchmark's avr_cycles (on Debian's simavr library) are there, the same
# C goes through avr-gcc -O0, -Os and -O2 on an ATmega1284P as an outside
# reference of what a mature small-target compiler gains. Every variant
# must print what -O0 prints (and avr-gcc the same); a variant that does
# not is marked "!" in the table. Prints one table of cycles and one of
# code bytes per run. Run by hand:
#
#   bench/cc_levels/cc_levels.sh [BUILD [PROGRAM.c...]]
#
# Environment: JOBS (half the processors), CC_LEVELS_WORK (the work
# folder; a fresh one under /tmp by default, removed at the end unless
# KEEP=1), CHIP (KQ51254).
set -u
BUILD=${1:-build}
shift || true
here=$(cd "$(dirname "$0")" && pwd)
bin=$(cd "$BUILD/bin" 2> /dev/null && pwd) || { echo "cc_levels: no $BUILD/bin" >&2; exit 1; }
build=$(cd "$BUILD" && pwd)
omfdump=$build/tests/omfdump
[ -x "$omfdump" ] || { echo "cc_levels: no $BUILD/tests/omfdump" >&2; exit 1; }
avr_cycles=$build/bench/avr_cycles
jobs=${JOBS:-$(( ($(nproc) + 1) / 2 ))}
chip=${CHIP:-KQ51254}
work=${CC_LEVELS_WORK:-$(mktemp -d /tmp/cc_levels.XXXXXX)}
mkdir -p "$work" || exit 1
[ "${KEEP:-0}" = 1 ] || [ -n "${CC_LEVELS_WORK:-}" ] || trap 'rm -rf "$work"' EXIT
programs=()
for p in "$@"; do programs+=("$(cd "$(dirname "$p")" && pwd)/$(basename "$p")"); done
[ ${#programs[@]} -gt 0 ] || programs=("$here"/*.c)
avr=0
command -v avr-gcc > /dev/null && [ -x "$avr_cycles" ] && avr=1

# The variants: a name, then qcc513s's options.
cat > "$work/variants" << 'VARIANTS'
-O0 -O0
-O1 -O1
-O2 -O2
-O3 -O3
-O4 -O4
SIZE -K SIZE
SPEED -K SPEED
VARIANTS
avr_levels="-O0 -Os -O2"

# simrun on the interpretive simulator, with the cycles of each run.
simrun_cycles=$here/../cc_bench/simrun_cycles.sh
export SIMRUN_BIN=$bin

# One program, every variant: lines "NAME VARIANT OUTPUT BYTES CYCLES",
# OUTPUT the program's console text with its blanks taken out ("-" when
# a step failed).
measure() {
  local src=$1 work=$2 bin=$3 omfdump=$4 chip=$5 avr=$6 avr_cycles=$7 avr_levels=$8 simrun_cycles=$9
  local name index=0 variant options
  name=$(basename "$src" .c)
  while read -r variant options; do
    index=$((index + 1))
    local dir=$work/$name/$index reps out=- bytes=0 c1=0 c2=0 cycles
    mkdir -p "$dir"
    for reps in 1 2; do
      # shellcheck disable=SC2086
      if ! (cd "$dir" && "$bin/qcc513s" -cpu "$chip" -B $options -DREPS=$reps -o "$name.$reps.obj" "$src" > "cc.$reps" 2>&1); then
        out=-
        break
      fi
      SIMRUN_CYCLES=$dir/cycles M513_SIMRUN=$simrun_cycles "$bin/ccrun" -chip "$chip" "$dir/$name.$reps.obj" \
        > "$dir/run.$reps" 2>&1 < /dev/null
      cycles=$(sed -n 's/.* total=\([0-9]*\) .*/\1/p' "$dir/cycles" 2> /dev/null)
      if [ "$reps" = 1 ]; then
        c1=${cycles:-0}
        out=$(tr -d ' \n' < "$dir/run.1")
        bytes=$("$omfdump" "$dir/$name.1.obj" 2> /dev/null | awk '
          /^ *size: / { size = strtonum($2) }
          /^ *name \(section [0-9]+\): "CODE/ { n += size }
          END { print n + 0 }')
      else
        c2=${cycles:-0}
        [ "$(tr -d ' \n' < "$dir/run.2")" = "$out" ] || out=-
      fi
    done
    echo "$name $variant ${out:--} $bytes $((c2 - c1))"
  done < "$work/variants"
  [ "$avr" = 1 ] || return 0
  for variant in $avr_levels; do
    local dir=$work/$name/avr$variant reps out=- bytes=0 c1=0 c2=0 cycles
    mkdir -p "$dir"
    for reps in 1 2; do
      if ! (cd "$dir" && avr-gcc -mmcu=atmega1284p -funsigned-char -w "$variant" -DREPS=$reps -c "$src" -o p.$reps.o &&
            avr-gcc -mmcu=atmega1284p "$variant" p.$reps.o "$work/avr_console.c" -o p.$reps.elf) > "$dir/cc" 2>&1; then
        out=-
        break
      fi
      "$avr_cycles" atmega1284p "$dir/p.$reps.elf" > "$dir/run.$reps" 2>&1 < /dev/null
      cycles=$(sed -n 's/.*cycles = \([0-9]*\).*/\1/p' "$dir/run.$reps")
      # simavr colours the USART's text and ends its lines with a point.
      sed -e 's/\x1b\[[0-9;]*m//g' -e '/^Loaded /d' -e '/cycles = /d' -e 's/\.$//' "$dir/run.$reps" | tr -d ' \n' \
        > "$dir/out.$reps"
      if [ "$reps" = 1 ]; then
        c1=${cycles:-0}
        out=$(cat "$dir/out.1")
        bytes=$(avr-size -A "$dir/p.1.o" | awk '$1 == ".text" || $1 ~ /^\.text\./ { n += $2 } END { print n + 0 }')
      else
        c2=${cycles:-0}
        [ "$(cat "$dir/out.2")" = "$out" ] || out=-
      fi
    done
    echo "$name avr$variant ${out:--} $bytes $((c2 - c1))"
  done
}
export -f measure
[ "$avr" = 1 ] && cp "$here/../../tests/random/avr_console.c" "$work/avr_console.c"
printf '%s\n' "${programs[@]}" |
  xargs -P "$jobs" -I{} bash -c 'measure "$1" "$2" "$3" "$4" "$5" "$6" "$7" "$8" "$9"' _ {} "$work" "$bin" "$omfdump" \
    "$chip" "$avr" "$avr_cycles" "$avr_levels" "$simrun_cycles" > "$work/results"
sort -o "$work/results" "$work/results"

variants="$(cut -d' ' -f1 "$work/variants" | tr '\n' ' ')"
[ "$avr" = 1 ] && for l in $avr_levels; do variants+="avr$l "; done
awk -v variants="$variants" '
  { out[$1, $2] = $3; bytes[$1, $2] = $4; cycles[$1, $2] = $5; names[$1] = 1 }
  function row(what, n,   k, V, mark) {
    printf "%-9s", n
    for (k = 1; k <= nv; k++) {
      V = v[k]
      mark = out[n, V] == "-" || out[n, V] != out[n, "-O0"] ? "!" : ""
      printf " %10s%1s", what == "c" ? cycles[n, V] : bytes[n, V], mark
    }
  }
  END {
    nv = split(variants, v, " ")
    for (n in names) order[++count] = n
    for (i = 2; i <= count; i++) { x = order[i]; for (j = i - 1; j >= 1 && order[j] > x; j--) order[j + 1] = order[j]; order[j + 1] = x }
    printf "cycles, net of start-up\n%-9s", "program"
    for (k = 1; k <= nv; k++) printf " %11s", v[k]
    printf " %8s %8s\n", "best/O0", "avr/O0"
    for (i = 1; i <= count; i++) {
      n = order[i]
      row("c", n)
      best = cycles[n, "-O0"]
      for (k = 2; k <= nv; k++) if (v[k] !~ /^avr/ && cycles[n, v[k]] > 0 && cycles[n, v[k]] < best) best = cycles[n, v[k]]
      printf " %8.2f", cycles[n, "-O0"] ? best / cycles[n, "-O0"] : 0
      if (cycles[n, "avr-O0"]) printf " %8.2f", cycles[n, "avr-O2"] / cycles[n, "avr-O0"]
      printf "\n"
    }
    printf "\ncode bytes\n%-9s", "program"
    for (k = 1; k <= nv; k++) printf " %11s", v[k]
    printf "\n"
    for (i = 1; i <= count; i++) { row("b", order[i]); printf "\n" }
    # A level slower than the one below it, -K SPEED slower than -K SIZE.
    for (i = 1; i <= count; i++) {
      n = order[i]
      for (k = 2; k <= 5; k++)
        if (cycles[n, v[k]] > cycles[n, v[k - 1]])
          printf "%s: %s is slower than %s (%d against %d)\n", n, v[k], v[k - 1], cycles[n, v[k]], cycles[n, v[k - 1]]
      if (cycles[n, "SPEED"] > cycles[n, "SIZE"])
        printf "%s: SPEED is slower than SIZE (%d against %d)\n", n, cycles[n, "SPEED"], cycles[n, "SIZE"]
    }
  }' "$work/results"
