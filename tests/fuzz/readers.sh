#!/usr/bin/env bash
# Fuzzes one reader of outside input with libFuzzer for a while:
#
#   tests/fuzz/readers.sh TARGET [SECONDS [JOBS]]
#
# TARGET is qlnk_fuzz, qlib_fuzz, omf_convert_fuzz, hex_fuzz, options_fuzz,
# simrun_load_fuzz, ccores_fuzz, ccores_source_fuzz, ppcores_fuzz, qcc_fuzz or cap_fuzz (README.md says what each reads). SECONDS defaults to
# 300, JOBS (parallel fuzzing processes) to 1. It builds build-fuzz/ (clang,
# M513_FUZZ, the address and undefined-behaviour sanitizers, libFuzzer's
# coverage), gathers the seeds from the tests' fixtures and the end-to-end
# cases, and runs the target on the corpus build-fuzz/corpus/TARGET, which a
# later run resumes; findings are build-fuzz/findings/TARGET/crash-* and
# timeout-*, each a reproducer: build-fuzz/tests/TARGET FILE.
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
mkdir -p "$corpus" "$seeds" "$findings"
rm -rf "${seeds:?}"/*
seed() {  # FILE...: copies of the files of up to 64 KiB
  local f n=0
  for f in "$@"; do
    [ -f "$f" ] && [ "$(stat -c %s "$f")" -le 65536 ] || continue
    cp "$f" "$seeds/$(printf '%05d' $n)_$(basename "$f")"
    n=$((n + 1))
  done
}
cases=$top/toolchain
case $target in
  qlnk_fuzz | qlib_fuzz)
    # The objects the assembler's end-to-end runs keep, the libraries of
    # the cases, and libraries built from those objects.
    mapfile -d '' objs < <(find "${OBJECTS:-$top/build/tests/e2e_objects}" -name '*.obj' -print0 2> /dev/null | sort -z | head -z -n 200)
    mapfile -d '' libs < <(find "$cases" -name '*.lib' -print0 | sort -z)
    seed "${objs[@]}" "${libs[@]}" "$top"/common/omf/tests/data/*.obj
    work=$(mktemp -d)
    for src in "$cases"/link/tests/cases/link_library_search/files/*.asm; do
      (cd "$work" && cp "$src" . && "$build/bin/qasm513s" -cpu KQ51242 "$(basename "$src")" > /dev/null) || true
    done
    (cd "$work" && "$build/bin/qlib513s" -cpu KQ51242 -a sub1.obj,sub2.obj mylib > /dev/null) || true
    seed "$work"/*.lib "$work"/*.obj
    rm -rf "$work"
    ;;
  omf_convert_fuzz | simrun_load_fuzz)
    mapfile -d '' abs < <(find "$cases" "$top/tools" -name '*.abs' -print0 | sort -z)
    seed "${abs[@]}"
    ;;
  hex_fuzz)
    mapfile -d '' hex < <(find "$cases/convert" -name '*.mhx' -print0 -o -name '*.hex' -print0 -o -name '*.ihx' \
      -print0 -o -name '*.ehx' -print0 | sort -z | head -z -n 300)
    seed "${hex[@]}"
    ;;
  options_fuzz)
    mapfile -d '' opts < <(find "$cases" -name '*.opt' -print0 -o -name '*.cmd' -print0 | sort -z)
    seed "${opts[@]}"
    printf -- '-cpu KQ51242 -o p.abs\n-l a,b -L d1 -w 2 # a comment\n"q x".obj\n' > "$seeds/words.opt"
    ;;
  ccores_fuzz)
    mapfile -d '' files < <(find "$top/toolchain/cc/tests/cases" -name '*.txt' -print0 -o -name '*.msg' -print0 | sort -z)
    seed "${files[@]}" "$build/lib/513/qcc513_a.msg"
    printf -- '-O -K3,gs -KSYSDBG=12,FF -x20,foo -sCODE=X,CODE,0x10 -nCSEG\n"-zfe=Mbx y.msg" -zfe=E5 -zfe=a1e -zbe=be4=2,13:14 -zbe=513series=kq51100 -zbe = stack = s\n' > "$seeds/words.rsp"
    ;;
  ccores_source_fuzz)
    mapfile -d '' files < <(find "$top/toolchain/cc/tests" -name '*.c' -print0 | sort -z)
    seed "${files[@]}"
    printf '# 3 "a.c" 1\n#pragma section CODE=X,attr=CODE\nstruct s { int a : 3; char *p; } v[2] = { {1, "x\\n"} };\n' > "$seeds/decl.c"
    printf 'int f(int a, ...) { int i; for (i = 0; i < a; i++) { if (i %% 2) continue; else break; } return a ? (int)1.5e3 : sizeof(struct s); }\n' > "$seeds/stmt.c"
    printf 'void g(void) { switch (0x1fUL) { case 1: asm("nop"); default: goto l; } l: ; }\n' > "$seeds/jump.c"
    ;;
  ppcores_fuzz)
    mapfile -d '' files < <(find "$top/checker/cpp/tests" "$top/toolchain/cc/runtime" -name '*.c' -print0 -o -name '*.h' -print0 | sort -z)
    seed "${files[@]}"
    printf '//@ -C -Xt\n#define s(x) #x\n#define c(a,b) a##b\n#if defined(c) && -1 < 0u ? 1 : 0\nc(1,2) s("\\x") /* k */\n#elif #machine(x)\n#endif\n' > "$seeds/macros.c"
    printf '#pragma asm\n mov a,"q"\n#pragma endasm\n#line 7 "n.c"\n#include "in.c"\n??=define T ??/\n 1\n' > "$seeds/directives.c"
    ;;
  qcc_fuzz)
    printf '#@ -cpu KQ51254 -@v -cmsg\n-O -K SIZE -K noalias -s CODE=N,CODE,0x10 -T A,x\\,y -XT P ; a comment\n-D"A=1 2" -U B -INF STACK=s.stk -w 0 -f in.opt\n' > "$seeds/options.opt"
    printf '#@ -cpu KQ51339 -@t -model LARGE\n-ramconst -rp -div486 -align DIR1 -dF d.txt -XdF -@chklvl 300001 -S -P -E -H\n-Y C,x -XY C -Xf -o out.obj\n' > "$seeds/switches.opt"
    ;;
  cap_fuzz)
    printf '#@-V\t-n 0x1F\t\t-Xfoo\n-w 1FH -k on -kx -n H'"'"'1F -L a, b,\n c -D N = v -f more # c\n-X "a ""b"" c" ; c\n-Xf -Xdf ; c\n' > "$seeds/kinds.opt"
    printf -- '-I\n-name _x1 -w -f in -n 12Z -n 09 -n 0b11111 -n 31D -n 037UL\n\x82\xa0 -D\x81\x40\n' > "$seeds/numbers.opt"
    ;;
  *) echo "unknown target $target" >&2; exit 2 ;;
esac

export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1
cd "$findings"
exec "$build/tests/$target" "$corpus" "$seeds" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
  -max_len=65536 -close_fd_mask=3 -jobs="$jobs" -workers="$jobs" -artifact_prefix="$findings/"
