#!/usr/bin/env bash
# The installed suite as a new user meets it, run by install_layout.sh
# with the build and source trees out of reach: every installed program
# and shared object finds its libraries, every program of the README's
# table starts, the debugger shows the installed start-up and library
# sources of a C program, and the installed IDE opens the examples' workspace, builds it
# and debugs it to main (examples/tests/ide_smoke.sh from KIT, under an
# Xvfb of its own, its PNGs in SHOT_DIR).
#
#   installed_suite.sh PREFIX KIT GUI SHOT_DIR PROGRAM...
#
# KIT holds copies of what the run needs of the source tree: examples/,
# tests/xvfb_session.sh with the tests/jobs.sh it sources, cmake/lsan_gui.supp. GUI is 1 when the desktop
# programs are built.
set -u
prefix=$1 kit=$2 gui=$3 shots=$4
shift 4
fail=0
bad() { echo "FAIL: $*"; fail=1; }
home=$(mktemp -d "$kit/home.XXXXXX")
mkdir -m 700 "$home/run"
cd "$home" || exit 1
# Nothing of a build on the way: the system's folders and the prefix's bin/.
user_env=(env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$home" XDG_CONFIG_HOME="$home/cfg" XDG_RUNTIME_DIR="$home/run")

# Every ELF file of the prefix finds the libraries it needs.
elf_files=0
while IFS= read -r -d '' f; do
  [ "$(head -c 4 "$f" | od -An -c | tr -d ' ')" = '177ELF' ] || continue
  elf_files=$((elf_files + 1))
  missing=$(ldd "$f" 2>&1 | grep 'not found')
  [ -z "$missing" ] || bad "${f#"$prefix"/}: $missing"
done < <(find "$prefix" -type f -print0)
[ "$elf_files" -gt 50 ] || bad "only $elf_files programs and shared objects installed"

# Every program starts: a console program prints its usage or its first
# complaint and ends; a windowed one comes up (offscreen) and quits by
# its script, answering the checker's tips dialog. A loader failure, a
# signal, or a window program that does not end by its script fails.
printf 'answer dialog 829 ok\nquit\n' > "$home/quit.txt"
for p in "$@"; do
  case $p in
    Hq513s | CINSPECT | cverify | ramview | monload | lanaddr) args=() windowed=1 ;;
    dbgwin) args=(Wv513f1) windowed=1 ;;
    *) args=(-help) windowed=0 ;;
  esac
  "${user_env[@]}" QT_QPA_PLATFORM=offscreen M513_UI_SCRIPT="$home/quit.txt" \
    timeout 30 "$prefix/bin/$p" "${args[@]}" < /dev/null > "$home/start.out" 2>&1
  status=$?
  if grep -qE 'error while loading shared libraries|cannot open shared object|requires V[0-9.]+ or higher' "$home/start.out" ||
    [ "$status" = 124 ] || [ "$status" = 126 ] || [ "$status" = 127 ] ||
    { [ "$status" -gt 128 ] && [ "$status" -le 192 ]; } || { [ "$windowed" = 1 ] && [ "$status" != 0 ]; }; then
    bad "$p did not start (status $status): $(head -5 "$home/start.out")"
  fi
done

# The C example built by the installed tools, under the installed
# debugger: LOAD stops at the start-up code's entry, whose source the
# debugger finds in the installed tree.
mkdir "$home/c" && cp "$kit"/examples/c/*.c "$kit"/examples/c/*.h "$kit"/examples/c/*.asm "$home/c/" && cd "$home/c" || exit 1
for c in main filter; do
  "${user_env[@]}" ccpp -chip KQ51242 $c.c $c.i && "${user_env[@]}" ccores $("${user_env[@]}" ccrun --print-ccores-args KQ51242 S) -g $c.i $c.asm &&
    "${user_env[@]}" qasm513s -cwno -g -cpu KQ51242 $c.asm > /dev/null || bad "the installed tools did not compile $c.c"
done
"${user_env[@]}" qasm513s -cwno -g -cpu KQ51242 stack.asm > /dev/null &&
  "${user_env[@]}" qlnk513s -cwno -g -cpu KQ51242 -rg 0 -AL 2 -e __start -o example_c "$prefix/lib/513/crt0_513.obj" \
    main.obj filter.obj stack.obj > /dev/null || bad "the installed tools did not link the C example"
"${user_env[@]}" dbgrun --mcu KQ51242 Wv513f1 -c "LOAD example_c.abs" -c "LIST" > "$home/list.out" 2>&1
grep -q '^crt0\.asm$' "$home/list.out" && grep -q ': *MOV *ILM, #7' "$home/list.out" ||
  { cat "$home/list.out"; bad "the installed debugger did not show the start-up source"; }
# Stopped in the library's routines, a C function of it and an assembly
# one, the installed debugger lists their sources from the installed tree.
printf '#include <stdlib.h>\nvolatile int num = -100, den = 7;\nint main(void) { return abs(num) / den; }\n' > div.c
"${user_env[@]}" ccpp -chip KQ51242 div.c div.i &&
  "${user_env[@]}" ccores $("${user_env[@]}" ccrun --print-ccores-args KQ51242 S) -g div.i div.asm &&
  "${user_env[@]}" qasm513s -cwno -g -cpu KQ51242 div.asm > /dev/null &&
  "${user_env[@]}" qlnk513s -cwno -g -cpu KQ51242 -rg 0 -AL 2 -e __start -o div "$prefix/lib/513/crt0_513.obj" div.obj \
    > /dev/null || bad "the installed tools did not build div.c"
"${user_env[@]}" dbgrun --mcu KQ51242 Wv513f1 -c "LOAD div.abs" -c "SET BREAK _abs" -c "SET BREAK DIVW" \
  -c "GO" -c "LIST" -c "GO" -c "LIST" > "$home/list.out" 2>&1
{ grep -q '^abs\.asm$' "$home/list.out" && grep -q ': *NEGW *A$' "$home/list.out" &&
  grep -q '^divw\.asm$' "$home/list.out" && grep -q ': *DIVUW *A, RW5$' "$home/list.out"; } ||
  { cat "$home/list.out"; bad "the installed debugger did not show the library's sources"; }
cd "$home" || exit 1

# The installed IDE on the examples' workspace: Build, then Start
# debugging to main.
if [ "$gui" = 1 ]; then
  "${user_env[@]}" bash "$kit/examples/tests/ide_smoke.sh" "$prefix/bin/Hq513s" "$kit" "$shots"
  case $? in
    0) ;;
    77) echo "note: no Xvfb, the installed IDE was not run" ;;
    *) bad "the installed IDE did not build and debug the examples' workspace" ;;
  esac
fi
exit "$fail"
