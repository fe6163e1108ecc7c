#!/usr/bin/env bash
# Fuzzes one reader of outside input with libFuzzer for a while:
#
#   tests/fuzz/readers.sh TARGET [SECONDS [JOBS]]
#
# TARGET is qlnk_fuzz, qlib_fuzz, omf_convert_fuzz, hex_fuzz, options_fuzz,
# simrun_load_fuzz, ccores_fuzz, ccores_source_fuzz, chkcom_source_fuzz, anacom_source_fuzz, ppcores_fuzz, format_walk_fuzz, qcc_fuzz, cap_fuzz, chkdrv_filter_fuzz, anadrv_args_fuzz, transport_frames_fuzz, reply_check_fuzz, debugger_command_fuzz, setup_file_fuzz or another of README.md's table (it says what each reads). SECONDS defaults to
# 300, JOBS (parallel fuzzing processes) to 1. It builds build-fuzz/ (clang,
# M513_FUZZ, the address and undefined-behaviour sanitizers, libFuzzer's
# coverage), gathers the seeds (seeds.sh: the tests' fixtures, the
# end-to-end cases, modules made with the build's tools), and runs the
# target on the corpus build-fuzz/corpus/TARGET, which a later run
# resumes; findings are build-fuzz/findings/TARGET/crash-* and timeout-*,
# each a reproducer: build-fuzz/tests/TARGET FILE.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
target=${1:?usage: readers.sh TARGET [SECONDS [JOBS]]}
seconds=${2:-300}
jobs=${3:-1}
build=${BUILD:-$top/build-fuzz}

mkdir -p "$build"
(
  flock 9
  if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DM513_FUZZ=ON \
      -DM513_SANITIZE=ON -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link > "$build/configure.log"
  fi
  # The target, and the tools and data the seeds are made with.
  cmake --build "$build" -j"${BUILD_JOBS:-8}" > "$build/build.log"
) 9> "$build/.build.lock"

corpus=$build/corpus/$target
seeds=$build/seeds/$target
findings=$build/findings/$target
mkdir -p "$corpus" "$findings"
# The objects the assembler's end-to-end runs keep are the ordinary
# build's.
OBJECTS=${OBJECTS:-$top/build/tests/e2e_objects} "$here/seeds.sh" "$target" "$seeds" "$build"

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
cd "$findings"
exec "$build/tests/$target" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -max_len=65536 -close_fd_mask=3 -jobs="$jobs" -workers="$jobs" -artifact_prefix="$findings/"
