#!/usr/bin/env bash
# Loops whose results nobody reads are taken out at -K4 (and with the
# empty option): a case is kept when its loop's bound compare (on the
# index or on its byte offset) is still in the assembly.
#   go_null_loops.sh CCORES
set -u
ccores=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/go_null_loops.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
fail=0
say() { echo "$*"; fail=1; }

# NAME EXPECT OPTIONS SOURCE: EXPECT is kept or gone.
check() {
  local name=$1 expect=$2 options=$3 src=$4
  printf '%s\n' "$src" > "$work/$name.c"
  # shellcheck disable=SC2086
  "$ccores" -O $options -Kloopcond "$work/$name.c" "$work/$name.asm" > "$work/$name.out" 2>&1 ||
    { say "$name: exit code $?"; return; }
  local got=gone
  # The test may have moved to the array's byte offset, twice the index.
  grep -qE '#(100|200)$' "$work/$name.asm" && got=kept
  [ "$got" = "$expect" ] || say "$name: the loop is $got, not $expect"
}

check dead gone -K4 'int f(void) { int i, t = 0; for (i = 0; i < 100; i++) t = i; return 3; }'
check empty_option gone "-K2 -Kempty" 'int f(void) { int i, t = 0; for (i = 0; i < 100; i++) t = i; return 3; }'
check off_at_k2 kept -K2 'int f(void) { int i, t = 0; for (i = 0; i < 100; i++) t = i; return 3; }'
check used kept -K4 'int f(void) { int i, t = 0; for (i = 0; i < 100; i++) t = i; return t; }'
check index_used kept -K4 'int f(void) { int i, t = 0; for (i = 0; i < 100; i++) t = i; return i; }'
check global kept -K4 'int t; void f(void) { int i; for (i = 0; i < 100; i++) t = i; }'
check call kept -K4 'void g(int); void f(void) { int i; for (i = 0; i < 100; i++) g(i); }'
check jump kept -K4 'int f(void) { int i, t = 0; for (i = 0; i < 100; i++) { if (i & 1) goto skip; t = i; skip:; } return 3; }'
check two_exits kept -K4 'int a[100]; int f(void) { int i, t = 0; for (i = 0; i < 100; i++) { if (a[i]) break; t = i; } return 3; }'
check inner kept -K4 'int a[9]; int f(void) { int i, j, t = 0; for (i = 0; i < 100; i++) for (j = 0; j < 9; j++) { if (a[j]) break; t = j; } return 3; }'

# while (1) ; defines nothing and has no exit: it stays a loop.
printf 'void f(void) { while (1) ; }\n' > "$work/forever.c"
"$ccores" -O -K4 -Kloopcond "$work/forever.c" "$work/forever.asm" > /dev/null 2>&1 || say "forever: exit code $?"
label=$(grep -m1 -o '^L_[0-9]*' "$work/forever.asm")
[ -n "$label" ] && grep -q "BRA	$label\$" "$work/forever.asm" || say "while (1) ; lost its loop"

# The dump comes once per loop region, a taken-out one too.
"$ccores" -O -K4 -Kloopcond -zmpa=Z80000000 -zmpa=z2000 "$work/inner.c" "$work/d.asm" > "$work/d.out" 2>&1
n=$(grep -c '^MP SYSDBG: Delete null scr ' "$work/d.out")
[ "$n" -eq 2 ] || say "inner: \"Delete null scr\" $n times, not 2"
"$ccores" -O -K4 -Kloopcond -zmpa=Z80000000 -zmpa=z2000 "$work/dead.c" "$work/d.asm" > "$work/d.out" 2>&1
n=$(grep -c '^MP SYSDBG: Delete null scr ' "$work/d.out")
[ "$n" -eq 1 ] || say "dead: \"Delete null scr\" $n times, not 1"
exit $fail
