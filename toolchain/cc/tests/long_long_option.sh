#!/bin/sh
# -zfe=Llonglong: long long is accepted without a word (its type
# specifier's W1170 and its constants' W1164 go), constants pass 32 bits
# without the "too large" warning, the target description says 8 bytes,
# and a long long bit-field is the internal limitation. Without the
# option every word stays and long long is 4 bytes.
#   long_long_option.sh CCORES
set -u
ccores=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
fail=0
printf 'long long a = 1LL;\nunsigned long long b = 0xFFFFFFFFFFFFFFFFULL;\nint f(void) { return (int)(a + b); }\n' > ll.c
printf 'struct q { long long z : 3; };\n' > field.c

"$ccores" -zfe=Llonglong ll.c ll.asm > got 2>&1
code=$?
[ "$code" -eq 0 ] || { echo "with the option: exit code $code"; fail=1; }
[ ! -s got ] || { echo "with the option, messages:"; cat got; fail=1; }

"$ccores" ll.c plain.asm > got 2>&1
cat > want <<'TEXT'
*** ll.c(1) W1170C: `long long' type specifier is used
*** ll.c(1) W1164C: `long long' integer constant is used
*** ll.c(2) W1170C: `long long' type specifier is used
*** ll.c(2) W1164C: `long long' integer constant is used
*** ll.c(2) W1071C: hexadecimal integer constant `0xFFFFFFFFFFFFFFFF' is too large
TEXT
cmp -s want got || { echo "without the option:"; diff want got; fail=1; }

"$ccores" -zfe=Llonglong -zfe=K ll.c k.asm | grep '^long long=' > got
[ "$(cat got)" = "long long=8" ] || { echo "with the option: $(cat got)"; fail=1; }
"$ccores" -zfe=K ll.c k.asm 2>/dev/null | grep '^long long=' > got
[ "$(cat got)" = "long long=4" ] || { echo "without the option: $(cat got)"; fail=1; }

"$ccores" -zfe=Llonglong field.c field.asm > got 2>&1
grep -q "E4184C: sorry, internal limitation: precision of bit-field type 64 is larger than native machine register width 32" got ||
  { echo "bit-field:"; cat got; fail=1; }
exit $fail
