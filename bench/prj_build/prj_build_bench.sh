#!/bin/bash
# A full build of a project of SOURCES C sources (gen.sh) by prjrun,
# against make running the very command lines prjrun runs, both on JOBS
# tools at once (one per processor unless given), and prjrun one tool at a
# time beside them: interleaved rounds (bench/bench_timing.sh), medians of
# RUNS rounds, each round from scratch (make -B; prjrun's Build compiles
# everything). The ratio the build is held to is prjrun -j JOBS against
# make -j JOBS (the objects being the same is the build tests' part). Run
# by hand:
#
#   bench/prj_build/prj_build_bench.sh [BUILD [SOURCES [JOBS]]]
set -u
BUILD=${1:-build}
SOURCES=${2:-200}
JOBS=${3:-$(nproc)}
RUNS=${RUNS:-5}
((RUNS >= 5)) || echo "prj_build_bench: RUNS=$RUNS; medians of fewer than five rounds say little"
here=$(cd "$(dirname "$0")/.." && pwd)
. "$here/bench_timing.sh"
root=$(cd "$BUILD" 2> /dev/null && pwd) || { echo "prj_build_bench: no $BUILD" >&2; exit 1; }
bin=$root/bin
work=$(mktemp -d /tmp/prj_build.XXXXXX)
trap 'rm -rf "$work"' EXIT
bash "$here/prj_build/gen.sh" "$bin" "$work/tree" "$SOURCES" > /dev/null 2>&1 || { echo "prj_build_bench: gen.sh failed" >&2; exit 1; }
cd "$work/tree" || exit 1
export LUMTRA=$root XDG_CONFIG_HOME=$work/tree/config TMP=/tmp PATH=$bin:/usr/bin:/bin

bt_add "prjrun-j$JOBS" "$bin/prjrun" -j "$JOBS" build app.prj
bt_add "make-j$JOBS" make -s -B -j "$JOBS"
bt_add prjrun-j1 "$bin/prjrun" -j 1 build app.prj
echo "$SOURCES sources, full build, $JOBS jobs; $RUNS interleaved rounds; $(bt_load) before"
bt_run "$RUNS"
echo "$(bt_load) after"
printf '%-16s %9s %11s  %s\n' run ms "peak KiB" exit
for n in "${bt_names[@]}"; do printf '%-16s %9s %11s  %s\n' "$n" "$(bt_ms "$n")" "$(bt_kib "$n")" "$(bt_rc "$n")"; done
ratio() { awk -v a="$(bt_ms "$1")" -v b="$(bt_ms "$2")" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "-" }'; }
echo "prjrun -j $JOBS / make -j $JOBS: $(ratio "prjrun-j$JOBS" "make-j$JOBS") (held to 1.5x)"
echo "prjrun -j 1 / prjrun -j $JOBS: $(ratio prjrun-j1 "prjrun-j$JOBS")"

