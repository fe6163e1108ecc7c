#!/usr/bin/env bash
# Fuzzes the assembler with AFL++ for a while:
#
#   tests/fuzz/run.sh PATH [SECONDS]
#
# PATH is what the runs exercise: `source` (assemble to an object),
# `listing` (-l -lcros ON -g: listing, cross references, debug records) or
# `pp` (-P: the preprocessor alone). SECONDS defaults to 600. It builds
# build-fuzz/ (afl-clang-fast++, M513_FUZZ, address and undefined-behaviour
# sanitizers), makes the seed corpus from the end-to-end cases and runs
# afl-fuzz on one core; findings go to build-fuzz/out/PATH/default/crashes
# and hangs, the figures to .../fuzzer_stats. Needs Debian's afl++ package.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
path=${1:?usage: run.sh source|listing|pp [SECONDS]}
seconds=${2:-600}
case $path in
  source) args=() ;;
  listing) args=(-l -lcros ON -g) ;;
  pp) args=(-P) ;;
  *) echo "unknown path $path (source, listing or pp)" >&2; exit 2 ;;
esac
build=${BUILD:-$top/build-fuzz}

mkdir -p "$build"
# Campaigns of the three paths may start together: one builds at a time.
(
  flock 9
  if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=afl-clang-fast CXX=afl-clang-fast++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DM513_FUZZ=ON -DM513_SANITIZE=ON > "$build/configure.log"
  fi
  # Only the target and the data of the tool root it runs in.
  data=$(cmake --build "$build" --target help | sed -n 's/^\.\.\. \(data_[A-Za-z0-9_]*\).*/\1/p')
  cmake --build "$build" -j"${JOBS:-4}" --target qasm_fuzz asm513_messages $data > "$build/build.log"
) 9> "$build/.build.lock"

# Seeds: the cases' sources that are small enough to mutate well.
seeds=$build/seeds/$path
"$here/seeds.sh" qasm_fuzz "$seeds" "$build"

out=$build/out/$path
mkdir -p "$out"
resume=()
[ -d "$out/default/queue" ] && resume=(-i -)
[ ${#resume[@]} -eq 0 ] && resume=(-i "$seeds")
export AFL_SKIP_CPUFREQ=1 AFL_I_DONT_CARE_ABOUT_MISSING_CRASHES=1 AFL_NO_UI=1
export ASAN_OPTIONS=abort_on_error=1:symbolize=0:detect_leaks=0
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1
exec afl-fuzz "${resume[@]}" -o "$out" -m none -t 2000 -V "$seconds" -- "$build/tests/qasm_fuzz" "${args[@]}" @@
