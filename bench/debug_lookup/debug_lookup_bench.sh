#!/usr/bin/env bash
# Loading a large program with its debug information and looking up in
# it, beside gdb on the same program built by the host's gcc -g:
# gen_program.sh writes FILES x FUNCS functions (28 x 50 by default: 1400
# functions, 22,500 lines; FILES=100 gives 5000 functions, 80,000 lines),
# which ccrun (-K0, -g, medium model) and qlnk513s (-g) build for the
# family and gcc -g -O0 for the host. Each side then runs a script of
# QUERIES (100000) commands of one kind after its load:
#
#   name      dbgrun .sym NAME        gdb info address NAME
#   address   dbgrun .where ADDR      gdb info symbol ADDR
#   line      dbgrun .line FILE$N     gdb info line FILE:N
#   where     dbgrun .where ADDR      gdb info line *ADDR
#
# (.where answers the function and the line of an address at once), and
# a script of one command stands for the load alone. The names, lines
# and addresses are the same draws for both (the addresses each side's
# own of the same lines). Prints the median wall time of RUNS (5)
# interleaved rounds and the host instructions under callgrind of the
# load and of CG_QUERIES (2000) queries of each kind, and per query the
# difference to the load alone. Run from the worktree after a release
# build:
#
#   bench/debug_lookup/debug_lookup_bench.sh [BUILD_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../bench_timing.sh"
build=$(cd "${1:-build}" && pwd)
runs=${RUNS:-5}
queries=${QUERIES:-100000}
cg_queries=${CG_QUERIES:-2000}
files=${FILES:-28}
funcs=${FUNCS:-50}
for f in "$build/bin/dbgrun" "$build/bin/ccrun" "$build/bin/qlnk513s"; do
  [ -e "$f" ] || { echo "debug_lookup_bench.sh: no $f: build first" >&2; exit 2; }
done
command -v gdb > /dev/null && command -v gcc > /dev/null ||
  { echo "debug_lookup_bench.sh: gdb and gcc are needed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$here/gen_program.sh" "$work" "$files" "$funcs"
cd "$work"
# The medium model: each file's code is a far section of its own, and
# fourteen files' sections go to a bank (50 functions a file take 2.7 KiB,
# so up to some 80 functions a file fit). The banks run upwards to 0xFD,
# below the library's far code at 0xFE0000 and the near code at
# 0xFF0000; the far ROM area starts at the lowest of them.
for c in f*.c main.c; do "$build/bin/ccrun" -c -chip KQ51242 -model M -X -g -o "${c%.c}.obj" "$c"; done
nbanks=$(((files + 13) / 14))
low=$((0xFE - nbanks))
[ "$low" -ge 2 ] ||
  { echo "debug_lookup_bench.sh: $files files need $nbanks banks, more than 0x02-0xFD hold" >&2; exit 2; }
banks=()
for ((first = 0, bank = low; first < files; first += 14, bank++)); do
  last=$((first + 13 < files - 1 ? first + 13 : files - 1))
  banks+=(-sc "$(seq -s+ -f 'CODE_f%g' "$first" "$last")=$(printf '0x%02X0000' "$bank")")
done
lib=$build/lib/513
"$build/bin/qlnk513s" -g -cpu KQ51242 -Xset_rora -ra NEAR_RAM=0x0500/0x9FFF,FAR_RAM=0x010000/0x01FFFF \
  -ro NEAR_ROM=0xA000/0xFFFF,FAR_ROM=$(printf '0x%02X0000' "$low")/0xFFFFFF -sc DIRDATA+DIRINIT=0x0500 \
  -sc DATA+INIT+CINIT+STACK=0x0600 -sc CONST+DCONST+DIRCONST+DTRANS+DCLEAR=0xA000 \
  -sc DATA_*+INIT_*+CINIT_*=0x010000 "${banks[@]}" -sc CODE_*+CONST_*+DCONST_*=0xFE0000 -sc CODE=0xFF0000 \
  -e __start -nd -l "$lib/lib513m.lib" -o prog.abs "$lib/crt0_513.obj" main.obj f*.obj 2>&1 | grep -v W0123L || true
[ -s prog.abs ] || { echo "debug_lookup_bench.sh: the link failed" >&2; exit 1; }
gcc -g -O0 -o prog_host f*.c main.c
lines=$(wc -l < f0.c)
echo "program: $files files, $((files * funcs)) functions, $(cat f*.c main.c | wc -l) lines;" \
  "prog.abs $(stat -c %s prog.abs) bytes, prog_host $(stat -c %s prog_host) bytes"

dbg() { "$build/bin/dbgrun" --chip 2 --no-echo Wv513f3 -c ".load prog 2" "$@"; }

# The draws: names of functions and globals, and lines that have code
# (a statement line of some function), the same for both sides.
awk -v n="$queries" -v files="$files" -v funcs="$funcs" -v lines="$lines" 'BEGIN {
  srand(97)
  for (i = 0; i < n; i++) {
    f = int(rand() * files); k = int(rand() * funcs)
    print (i % 2 ? "g" : "fn") f "_" k > "names"
    # Function k of a file starts on line funcs + 2 + 15 k; its
    # statements are 6 to 12 lines further.
    print f, funcs + 2 + 15 * k + 6 + int(rand() * 7) > "lines"
  }
}'
# Each side's addresses of a sample of those lines, cycled through.
sample=2000
head -n $sample lines | awk '{ print ".line f" $1 ".c$" $2 }' > sample.d
dbg sample.d | sed -n 's/.*exact=\([0-9A-F][0-9A-F]*\).*/\1/p' > addrs.d
head -n $sample lines | awk '{ print "info line f" $1 ".c:" $2 }' > sample.g
gdb -batch -nx -x sample.g prog_host 2> /dev/null | sed -n 's/.* starts at address \(0x[0-9a-f]*\).*/\1/p' > addrs.g
[ "$(wc -l < addrs.d)" -gt 0 ] && [ "$(wc -l < addrs.g)" -gt 0 ] ||
  { echo "debug_lookup_bench.sh: no addresses" >&2; exit 1; }

# scripts N: the four kinds of N queries for each side.
scripts() {
  local n=$1
  head -n "$n" names | awk '{ print ".sym " $1 }' > "name.$n.d"
  head -n "$n" names | awk '{ print "info address " $1 }' > "name.$n.g"
  head -n "$n" lines | awk '{ print ".line f" $1 ".c$" $2 }' > "line.$n.d"
  head -n "$n" lines | awk '{ print "info line f" $1 ".c:" $2 }' > "line.$n.g"
  awk -v n="$n" '{ a[NR] = $1 } END { for (i = 0; i < n; i++) print ".where " a[i * 7 % NR + 1] }' addrs.d > "address.$n.d"
  cp "address.$n.d" "where.$n.d"
  awk -v n="$n" '{ a[NR] = $1 } END { for (i = 0; i < n; i++) print "info symbol " a[i * 7 % NR + 1] }' addrs.g > "address.$n.g"
  awk -v n="$n" '{ a[NR] = $1 } END { for (i = 0; i < n; i++) print "info line *" a[i * 7 % NR + 1] }' addrs.g > "where.$n.g"
}
scripts "$queries"
scripts "$cg_queries"
echo ".modules" > load.d
echo "info address main" > load.g
kinds="load name address line where"

add_pair() {  # NAME SCRIPT_SUFFIX
  bt_add "$1.ours" "$build/bin/dbgrun" --chip 2 --no-echo Wv513f3 -c ".load prog 2" "$2.d"
  bt_add "$1.gdb" gdb -batch -nx -x "$2.g" prog_host
}
for k in $kinds; do
  if [ "$k" = load ]; then add_pair "$k" load; else add_pair "$k" "$k.$queries"; fi
done
echo "$(bt_load) before"
bt_run "$runs"
echo "$(bt_load) after the timed runs"
# A wrong answer is no figure: every run ended well.
for n in "${bt_names[@]}"; do [ "$(bt_rc "$n")" = 0 ] || echo "warning: $n ended with $(bt_rc "$n")"; done

declare -A ms ins
for k in $kinds; do
  for side in ours gdb; do ms[$k.$side]=$(bt_ms "$k.$side"); done
done
bt_names=()
for k in $kinds; do
  if [ "$k" = load ]; then add_pair "cg_$k" load; else add_pair "cg_$k" "$k.$cg_queries"; fi
  for side in ours gdb; do ins[$k.$side]=$(bt_instructions "cg_$k.$side"); done
done

printf '%-8s %12s %12s %16s %16s %14s %14s\n' kind 'ours ms' 'gdb ms' 'ours instr' 'gdb instr' \
  'ours instr/q' 'gdb instr/q'
for k in $kinds; do
  per_d=- per_g=-
  if [ "$k" != load ] && [[ ${ins[$k.ours]} =~ ^[0-9]+$ ]]; then
    per_d=$(((ins[$k.ours] - ins[load.ours]) / cg_queries))
    per_g=$(((ins[$k.gdb] - ins[load.gdb]) / cg_queries))
  fi
  printf '%-8s %12s %12s %16s %16s %14s %14s\n' "$k" "${ms[$k.ours]}" "${ms[$k.gdb]}" "${ins[$k.ours]}" \
    "${ins[$k.gdb]}" "$per_d" "$per_g"
done
echo "(wall times: the load and $queries queries; instructions: the load and $cg_queries queries)"
