#!/bin/sh
# Under the FLASH chip flag the compiler writes the bodies of the ten
# integer routines it uses into its output instead of declaring them
# external: each body once, no .GLOBAL for it, the same instructions as
# the run-time library's source of the routine (its labels renumbered),
# and the output assembles.
#   co_flash_bodies.sh CCORES QASM LIBRARY_SOURCES
set -u
ccores=$1 qasm=$2 sources=$3
work=$(mktemp -d)
trap '[ -n "${KEEP:-}" ] || rm -rf "$work"' EXIT
[ -n "${KEEP:-}" ] && echo "work: $work"
fail=0
bad() {
  echo "FAIL: $*"
  fail=1
}

# Every routine once: the 16-bit divisions of chip series 2, the 32-bit
# ones, a frame address taken as a 32-bit pointer (LOADSPB) and copies
# between far objects (MEMCPYFF) in the large model.
cat > "$work/t.c" << 'C'
struct s { long a, b, c; };
struct s x, y;
double d, e;
long la, lb;
unsigned long ua, ub;
int ia, ib;
void use(struct s *p);
void f(void)
{
    struct s local;
    ia = ia / ib;
    ib = ia % ib;
    la = la * lb;
    la = la / lb;
    lb = la % lb;
    ua = ua * ub;
    ua = ua / ub;
    ub = ua % ub;
    x = y;
    d = e;
    use(&local);
}
C
if ! (cd "$work" && "$ccores" -zfe=Finputi -ml -zbe=513FLASH t.c t.asm > out 2>&1); then
  bad "ccores failed: $(head -5 "$work/out")"
  exit 1
fi
if grep -qE '^	\.GLOBAL	(DIVW|MODW|MULL|DIVL|MODL|MULUL|DIVUL|MODUL|LOADSPB|MEMCPYFF)$' "$work/t.asm"; then
  bad "a routine with a body is still declared: $(grep -E 'GLOBAL	[A-Z]+$' "$work/t.asm")"
fi
(cd "$work" && "$qasm" -cpu KQ51254 t.asm -o t.obj > qasm.out 2>&1) || bad "the output does not assemble: $(head -5 "$work/qasm.out")"

# The instruction lines of a body, labels as L1, L2 ... by their number
# less the body's first.
compiler_body() {
  awk -v name="$1" '
    $0 == name ":" { on = 1; next }
    on && (/^[A-Z][A-Z]*:$/ || /^;/ || /^\t\.SECTION/ || /^\t\.GLOBAL/ || /^\t$/ || /^$/) { exit }
    on { print }' "$work/t.asm" > "$work/raw"
  low=$(grep -oE 'L_[0-9]+' "$work/raw" | sed 's/L_//' | sort -n | head -1)
  awk -v low="${low:-0}" '{
      line = $0
      out = ""
      while (match(line, /L_[0-9]+/)) {
        out = out substr(line, 1, RSTART - 1) "L" (substr(line, RSTART + 2, RLENGTH - 2) - low + 1)
        line = substr(line, RSTART + RLENGTH)
      }
      print out line
    }' "$work/raw"
}

library_body() {
  awk -v name="$1" '
    $0 == name ":" { on = 1; next }
    on && /^\t\.END/ { exit }
    on && !/^;/ && !/^$/ { gsub(name "_L", "L"); print }' "$2"
}

for pair in DIVW:divw MODW:modw MULL:mull DIVL:divl MODL:modl MULUL:mulul DIVUL:divul MODUL:modul \
  LOADSPB:loadspb MEMCPYFF:memcpyff; do
  name=${pair%%:*} file=$sources/${pair#*:}.asm
  count=$(grep -c "^$name:\$" "$work/t.asm")
  [ "$count" = 1 ] || { bad "$name: $count bodies in the output"; continue; }
  compiler_body "$name" > "$work/c.$name"
  library_body "$name" "$file" > "$work/l.$name"
  [ -s "$work/l.$name" ] || { bad "$name: no body in $file"; continue; }
  if ! cmp -s "$work/c.$name" "$work/l.$name"; then
    bad "$name: the compiler's body and $file differ:"
    diff "$work/c.$name" "$work/l.$name" | head -10
  fi
done
# Two bodies never share a label.
dups=$(grep -oE '^L_[0-9]+:' "$work/t.asm" | sort | uniq -d)
[ -z "$dups" ] || bad "labels defined twice: $dups"
# MEMCPYFF's body ends with a line holding only a tab.
awk '/^MEMCPYFF:$/ { on = 1 } on && /^\tRETP$/ { getline; print; exit }' "$work/t.asm" | grep -qx '	' ||
  bad "MEMCPYFF: no tab line after the body"
exit "$fail"
