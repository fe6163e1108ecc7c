#!/bin/bash
# The project manager's no-change check against make and ninja: a tree of
# SOURCES C sources each including two of 50 headers (gen.sh), up to date;
# prjrun make (reading the workspace, the project and its data file, then
# deciding that nothing is to run), make -q and ninja -n timed in
# interleaved rounds (bench/bench_timing.sh), medians of RUNS rounds,
# instructions of one run under callgrind beside them (INSTR=0 leaves them
# out). The second figure: one header touched, the decision what to
# rebuild (prjrun runs stand-in tools that end at once, and starts from
# the same project files each round). A first real build of the tree is
# timed once as a third figure (FIRST=0 leaves it out). Run by hand:
#
#   bench/prj_uptodate/prj_uptodate_bench.sh [BUILD [SOURCES]]
set -u
BUILD=${1:-build}
SOURCES=${2:-1000}
RUNS=${RUNS:-5}
((RUNS >= 5)) || echo "prj_uptodate_bench: RUNS=$RUNS; medians of fewer than five rounds say little"
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
root=$(cd "$BUILD" 2> /dev/null && pwd) || { echo "prj_uptodate_bench: no $BUILD" >&2; exit 1; }
bin=$root/bin
work=$(mktemp -d /tmp/prj_uptodate.XXXXXX)
trap 'rm -rf "$work"' EXIT
bash "$here/prj_uptodate/gen.sh" "$bin" "$work/tree" "$SOURCES" || exit 1
cd "$work/tree" || exit 1
export LUMTRA=$root XDG_CONFIG_HOME=$work/tree/config TMP=/tmp
# Stand-ins that end at once, for the decision after a header was touched.
mkdir -p "$work/stand"
for t in qcc513s qlnk513s; do printf '#!/bin/sh\nexit 0\n' > "$work/stand/$t" && chmod +x "$work/stand/$t"; done
export PATH=$work/stand:/usr/bin:/bin

ratio() { awk -v a="$(bt_ms "$1")" -v b="$(bt_ms "$2")" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'; }
# report [SUFFIX]: the figures, then prjrun's against ninja's and make's.
report() {
  local x=${1:-}
  echo "$(bt_load) after"
  printf '%-16s %9s %11s %14s  %s\n' run ms "peak KiB" instructions exit
  for n in "${bt_names[@]}"; do
    printf '%-16s %9s %11s %14s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "${counted[$n]:--}" "$(bt_rc "$n")"
  done
  echo "prjrun / ninja -n: $(ratio "prjrun$x" "ninja-n$x") (held to 1.5x); prjrun / make -q: $(ratio "prjrun$x" "make-q$x")"
}

declare -A counted=()
prj=("$bin/prjrun" make app.prj)
bt_add prjrun "${prj[@]}"
bt_add make-q make -q
bt_add ninja-n ninja -n
echo "$SOURCES sources, 50 headers, up to date; $RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
if [ "${INSTR:-1}" = 1 ]; then
  counted[prjrun]=$(bt_count "${prj[@]}")
  counted[make-q]=$(bt_count make -q)
  counted[ninja-n]=$(bt_count ninja -n)
fi
report

# One header touched: every source that includes it is out of date.
cp app.prj app.prj.keep && cp app.dat app.dat.keep
touch -d "+5 seconds" h7.h
bt_names=()
restore='cp app.prj.keep app.prj; cp app.dat.keep app.dat'
bt_add prjrun-touched "${prj[@]}"
bt_prep prjrun-touched "$restore"
bt_add make-q-touched make -q
bt_add ninja-n-touched ninja -n
echo
echo "h7.h touched ($(grep -l 'h7.h' src*/*.c | wc -l) sources include it)"
bt_run "$RUNS"
counted=()
report -touched

if [ "${FIRST:-1}" = 1 ]; then
  eval "$restore"
  rm -rf Debug/OBJ/*.obj Debug/ABS/app.abs
  export PATH=$bin:/usr/bin:/bin
  t0=$(date +%s%N)
  "$bin/prjrun" build app.prj > first.log 2>&1
  rc=$?
  t1=$(date +%s%N)
  echo
  echo "first real build: $(((t1 - t0) / 1000000)) ms (exit $rc)"
fi
