#!/usr/bin/env python3
"""Writes the operand tables of int_long.c, int_ulong.c, int_word.c and
int_shift.c: 32- and 16-bit products, quotients and remainders computed
here with C's rules (quotient rounded toward zero, remainder with the
dividend's sign), and shifts (a signed right shift copies the sign bit,
as the compiler does it), so that the programs compare the target's code
and routines against an independent answer. Run it from this directory
after changing the operands:
    python3 int_cases.py
"""
import random

M = 1 << 32


def wrap_signed(v):
    v %= M
    return v - M if v >= 1 << 31 else v


def c_div(a, b):
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


def c_mod(a, b):
    return a - c_div(a, b) * b


def signed_literal(v):
    if v == -(1 << 31):
        return "(-2147483647L - 1)"
    return "%dL" % v


def unsigned_literal(v):
    return "0x%08lXUL" % v


INT_MIN, INT_MAX = -(1 << 31), (1 << 31) - 1

# Boundaries of both words, divisors whose high word is 0 and is not,
# negative divisors whose magnitude fits in 16 bits (their high word is
# 0xFFFF all the same).
SIGNED = [
    (0, 1), (0, -1), (1, 1), (-1, 1), (1, -1), (-1, -1),
    (INT_MAX, 1), (INT_MAX, -1), (INT_MAX, INT_MAX), (INT_MAX, INT_MIN),
    (INT_MIN, 1), (INT_MIN, 2), (INT_MIN, -2), (INT_MIN, INT_MAX), (INT_MIN, INT_MIN),
    (INT_MIN, 0x10000), (INT_MIN, -0x10000), (INT_MIN, 3), (INT_MAX, 3),
    (INT_MAX, 0xFFFF), (INT_MAX, 0x10000), (INT_MAX, -0x10000), (INT_MAX, 0x10001),
    (-INT_MAX, 0xFFFF), (-INT_MAX, -0xFFFF), (0x12345678, 0x1234), (-0x12345678, 0x1234),
    (0x12345678, -0x1234), (-0x12345678, -0x1234), (0x12345678, 0x123456), (-0x12345678, 0x123456),
    (100, 7), (-100, 7), (100, -7), (-100, -7), (7, 100), (-7, 100),
    (0xFFFF, 0xFFFF), (0x10000, 0xFFFF), (0x1FFFE, 0xFFFF), (0xFFFF, 0x10000),
    (0x7FFF, 0x7FFF), (0x8000, 0x8000), (-0x8000, 0x8000), (0x10000, 0x10000),
    (65536 * 300 + 5, 300), (-(65536 * 300 + 5), 300), (1000000, 1000), (-1000000, -1000),
    (0x40000000, 0x20000000), (0x7FFFFFFE, 0x3FFFFFFF), (0x7FFFFFFF, 0x40000000),
]
UNSIGNED = [
    (0, 1), (1, 1), (0xFFFFFFFF, 1), (0xFFFFFFFF, 0xFFFFFFFF), (0xFFFFFFFF, 0xFFFFFFFE),
    (0xFFFFFFFE, 0xFFFFFFFF), (0xFFFFFFFF, 2), (0xFFFFFFFF, 0xFFFF), (0xFFFFFFFF, 0x10000),
    (0xFFFFFFFF, 0x10001), (0xFFFFFFFF, 0x80000000), (0x80000000, 0x80000000), (0x80000000, 0x7FFFFFFF),
    (0x7FFFFFFF, 0x80000000), (0x80000000, 1), (0x80000000, 3), (0x80000000, 0xFFFF),
    (0xFFFF, 0xFFFF), (0x10000, 0xFFFF), (0xFFFE0001, 0xFFFF), (0xFFFF, 0x10000),
    (0x12345678, 0x1234), (0x12345678, 0x123456), (0x9ABCDEF0, 0x1234), (0x9ABCDEF0, 0x12345678),
    (0x9ABCDEF0, 0x9ABCDEF1), (100, 7), (7, 100), (0xDEADBEEF, 0xBEEF), (0xDEADBEEF, 0xDEAD0000),
    (0x00010000, 0x00010000), (0x00018000, 0x8000), (0xC0000000, 0x40000000), (0xFFFFFFFF, 0x00FFFFFF),
]


def spread(rng, signed, n):
    rows = []
    for _ in range(n):
        width_a = rng.choice([8, 16, 17, 24, 31, 32])
        width_b = rng.choice([1, 4, 15, 16, 17, 24, 31, 32])
        a = rng.getrandbits(width_a)
        b = rng.getrandbits(width_b) or 1
        if signed:
            a, b = wrap_signed(a), wrap_signed(b)
            if rng.random() < 0.5:
                a = -a if a != INT_MIN else a
            if rng.random() < 0.5:
                b = -b if b != INT_MIN else b
            if a == INT_MIN and b == -1:
                b = 1
        rows.append((a, b))
    return rows


def write(path, name, rows, signed):
    lit = signed_literal if signed else unsigned_literal
    ctype = "long" if signed else "unsigned long"
    out = ["/* The operands of %s.c and their product, quotient and remainder, as" % name,
           "   int_cases.py computed them (do not edit: run it again). */",
           "static const %s cases[][5] = {" % ctype]
    for a, b in rows:
        if signed:
            p, q, r = wrap_signed(a * b), c_div(a, b), c_mod(a, b)
        else:
            p, q, r = (a * b) % M, a // b, a % b
        out.append("    {%s}," % ", ".join(lit(v) for v in (a, b, p, q, r)))
    out.append("};")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


def wrap16(v):
    v %= 1 << 16
    return v - (1 << 16) if v >= 1 << 15 else v


# 16-bit operands with every sign combination; -32768 / -1 overflows and
# is left out.
WORDS = [
    (0, 1), (1, 1), (-1, 1), (1, -1), (-1, -1), (32767, 1), (32767, -1), (-32768, 1), (-32768, 2),
    (-32768, -2), (-32768, 32767), (-32768, -32768), (32767, -32768), (32767, 32767), (-32767, -1),
    (7, 3), (-7, 3), (7, -3), (-7, -3), (3, 7), (-3, 7), (3, -7), (-3, -7), (1000, 10), (-1000, 10),
    (-1000, -10), (255, 256), (-255, 256), (256, -255), (12345, 123), (-12345, 123), (12345, -123),
    (-12345, -123), (181, 181), (-181, 182), (300, -300), (0x4000, 4), (-0x4000, -4),
]
UWORDS = [
    (0, 1), (1, 1), (0xFFFF, 1), (0xFFFF, 0xFFFF), (0xFFFF, 0xFFFE), (0xFFFE, 0xFFFF), (0xFFFF, 2),
    (0x8000, 0x8000), (0x8000, 0x7FFF), (0x7FFF, 0x8000), (0x8000, 3), (0xFFFF, 0xFF), (0xFFFF, 0x100),
    (0x1234, 0x12), (0xABCD, 0x1234), (0xABCD, 0xABCE), (100, 7), (7, 100), (0xC000, 0x4000),
    (0x0101, 0x00FF), (40000, 3), (65000, 65000),
]


def write_words(path):
    out = ["/* The operands of int_word.c and their product, quotient and remainder,",
           "   as int_cases.py computed them (do not edit: run it again). */",
           "static const int word_cases[][5] = {"]
    for a, b in WORDS:
        vals = (a, b, wrap16(a * b), c_div(a, b), c_mod(a, b))
        out.append("    {%s}," % ", ".join("(-32767 - 1)" if v == -32768 else str(v) for v in vals))
    out.append("};")
    out.append("static const unsigned int uword_cases[][5] = {")
    for a, b in UWORDS:
        vals = (a, b, (a * b) & 0xFFFF, a // b, a % b)
        out.append("    {%s}," % ", ".join("0x%04XU" % v for v in vals))
    out.append("};")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


rng = random.Random(513)
write("int_long_cases.h", "int_long", SIGNED + spread(rng, True, 28), True)
write("int_ulong_cases.h", "int_ulong", UNSIGNED + spread(rng, False, 40), False)
write_words("int_word_cases.h")

LONG_VALUES = [0x00000001, 0x80000000, 0xFFFFFFFF, 0x12345678, 0x87654321, 0x0000FFFF, 0xFFFF0000, 0x00008000]
LONG_COUNTS = [0, 1, 15, 16, 31, 8, 17]
WORD_VALUES = [0x0001, 0x8000, 0xFFFF, 0x1234, 0x8765, 0x00FF, 0x7FFF]
WORD_COUNTS = [0, 1, 15, 8, 14, 7]


def shifts(v, n, bits):
    mask = (1 << bits) - 1
    signed = v - (1 << bits) if v >> (bits - 1) else v
    return (v << n) & mask, v >> n, (signed >> n) & mask


def write_shifts(path):
    out = ["/* The operands of int_shift.c and their left, logical right and",
           "   arithmetic right shifts, as int_cases.py computed them (do not edit:",
           "   run it again). */",
           "static const unsigned long long_shifts[][5] = {"]
    for v in LONG_VALUES:
        for n in LONG_COUNTS:
            out.append("    {0x%08XUL, %d, 0x%08XUL, 0x%08XUL, 0x%08XUL}," % ((v, n) + shifts(v, n, 32)))
    out.append("};")
    out.append("static const unsigned int word_shifts[][5] = {")
    for v in WORD_VALUES:
        for n in WORD_COUNTS:
            out.append("    {0x%04XU, %d, 0x%04XU, 0x%04XU, 0x%04XU}," % ((v, n) + shifts(v, n, 16)))
    out.append("};")
    with open(path, "w") as f:
        f.write("\n".join(out) + "\n")


write_shifts("int_shift_cases.h")
