#!/usr/bin/env python3
"""Writes ll_cases.h, the operand tables of ll_arith.c and ll_convert.c:
64-bit sums, differences, products, quotients and remainders (rounded
toward zero, the remainder with the dividend's sign), the bitwise
operations, negation, compares, shifts and the conversions to and from
the shorter integers, float and double, all computed here with C's rules
(floats and doubles rounded to nearest even, exactly), so that the
programs compare the target's code and routines against an independent
answer. Run it from this directory after changing the operands:
    python3 ll_cases.py
"""
import struct
from fractions import Fraction

M = 1 << 64
MIN, MAX = -(1 << 63), (1 << 63) - 1


def u(v):
    return v % M


def s(v):
    v %= M
    return v - M if v >= 1 << 63 else v


def c_div(a, b):
    q = abs(a) // abs(b)
    return q if (a < 0) == (b < 0) else -q


def c_mod(a, b):
    return a - c_div(a, b) * b


def lit(v):
    return "0x%016XULL" % u(v)


def cmp(a, b):
    return -1 if a < b else 1 if a > b else 0


def round_bits(v, mant, emin, emax_bits):
    """The IEEE bits of the integer v (any size) rounded to nearest even
    for a format with mant fraction bits, exponent bias emin and
    emax_bits exponent bits."""
    sign = 1 if v < 0 else 0
    m = abs(v)
    if m == 0:
        return sign << (mant + emax_bits)
    e = m.bit_length() - 1
    shift = e - mant
    if shift > 0:
        q, r = divmod(m, 1 << shift)
        half = 1 << (shift - 1)
        if r > half or (r == half and q & 1):
            q += 1
        if q >> (mant + 1):
            q >>= 1
            e += 1
    else:
        q = m << -shift
    return (sign << (mant + emax_bits)) | ((e + emin) << mant) | (q & ((1 << mant) - 1))


def to_double(v):
    return round_bits(v, 52, 1023, 11)


def to_float(v):
    return round_bits(v, 23, 127, 8)


def double_of_bits(b):
    return struct.unpack("<d", struct.pack("<Q", b))[0]


def trunc_double(d, unsigned):
    """C's conversion of a double to (unsigned) long long for values in
    range; the table keeps to those."""
    t = int(Fraction(d))
    return u(t) if unsigned else s(t)


# Carries and borrows across every 16-bit word, the bounds, small and
# negative operands, divisors that fit in 16, 32 and 48 bits.
PAIRS = [
    (0, 1), (1, 1), (-1, 1), (1, -1), (-1, -1), (0xFFFF, 1), (0xFFFFFFFF, 1),
    (0xFFFFFFFFFFFF, 1), (-1, -0x10000), (0x10000, -1), (0x100000000, -1),
    (0x1000000000000, -1), (MAX, 1), (MAX, -1), (MIN, 1), (MIN, -1), (MIN, 2),
    (MIN, -2), (MIN, MAX), (MAX, MIN), (MIN, MIN), (MAX, MAX),
    (0x123456789ABCDEF0, 0x10), (0x123456789ABCDEF0, -0x10), (-0x123456789ABCDEF0, 0x10),
    (-0x123456789ABCDEF0, -7), (0x7FFFFFFFFFFFFFFF, 0xFFFF), (0x7FFFFFFFFFFFFFFF, 0x10000),
    (0x7FFFFFFFFFFFFFFF, 0xFFFFFFFF), (0x7FFFFFFFFFFFFFFF, 0x100000001),
    (0x7FFFFFFFFFFFFFFF, 0xFFFFFFFFFFFF), (-0x7FFFFFFFFFFFFFFF, 0x123456789),
    (0x0000FFFF0000FFFF, 0xFFFF0000FFFF0000), (0xFFFF0000FFFF0000 - M, 0x0000FFFF0000FFFF),
    (0x8000000000000000 - M, 0x7FFFFFFFFFFFFFFF), (1000000007, 998244353),
    (-1000000007, 998244353), (1000000007, -998244353), (-1000000007000000007, -998244353),
    (0xDEADBEEFCAFEBABE - M, 0x0123456789ABCDEF), (3, 0x7FFFFFFFFFFFFFFF),
    (0x00000001FFFFFFFF, 0x00000001FFFFFFFF), (0xFFFFFFFF00000000 - M, 0xFFFFFFFF),
]

SHIFT_VALUES = [1, -1, 0x8000000000000001 - M, 0x123456789ABCDEF0, 0x7FFFFFFFFFFFFFFF,
                0xFEDCBA9876543210 - M]
SHIFT_COUNTS = [0, 1, 15, 16, 31, 32, 33, 47, 48, 63]

# Values for the conversions: every word's boundary and the doubles'
# rounding (53 bits exact, ties, above).
CONVERT = [0, 1, -1, 127, 128, 255, 256, -128, -129, 32767, 32768, -32768, -32769, 65535,
           65536, 0x7FFFFFFF, 0x80000000, -0x80000000, -0x80000001, 0xFFFFFFFF, 0x100000000,
           (1 << 53) - 1, 1 << 53, (1 << 53) + 1, (1 << 53) + 3, (1 << 54) + 2, (1 << 54) + 6,
           (1 << 24) + 1, (1 << 24) + 3, (1 << 25) + 2, 0x0000010000000100, 0x0000010000000101,
           MAX, MIN, MIN + 1, 0x123456789ABCDEF0, -0x123456789ABCDEF0, 0xFFFFFFFFFFFFFFFF - M,
           0x8000000000000400 - M, 0x8000000000000401 - M, 0x7FFFFFFFFFFFFC00]

# Doubles and floats converted to long long and back: truncation toward
# zero, both signs, the 64-bit range's edges.
DOUBLES = [0.0, 0.5, -0.5, 1.0, -1.0, 1.75, -1.75, 65535.9, -65536.9, 4294967296.5,
           -4294967296.5, 1e15 + 0.5, -1e15 - 0.5, 9007199254740993.0, 1.2345678901234567e18,
           -1.2345678901234567e18, 9.2233720368547748e18, -9.2233720368547758e18]
UDOUBLES = [0.0, 0.99, 1.0, 4294967295.0, 1.8446744073709550e19, 9.2233720368547758e18,
            1.5e19]
FLOATS = [0.0, 1.5, -1.5, 16777216.0, -16777217.0, 1.5e10, -1.5e10, 9.2233715e18, -9.2233720e18]


def float_bits(x):
    return struct.unpack("<I", struct.pack("<f", x))[0]


def double_bits(x):
    return struct.unpack("<Q", struct.pack("<d", x))[0]


def main():
    out = ["/* The operands of ll_arith.c and ll_convert.c and their results, as",
           "   ll_cases.py computed them (do not edit: run it again). */", ""]
    out.append("static const struct pair pairs[] = {")
    for a, b in PAIRS:
        a, b = s(a), s(b)
        ua, ub = u(a), u(b)
        row = [a, b, a + b, a - b, a * b, a & b, a | b, a ^ b, -a, ~a,
               c_div(a, b), c_mod(a, b), ua // ub, ua % ub]
        out.append("    {" + ", ".join(lit(v) for v in row) + ", %d, %d}," % (cmp(a, b), cmp(ua, ub)))
    out.append("};")
    out.append("")
    out.append("static const struct shift shifts[] = {")
    for a in SHIFT_VALUES:
        for n in SHIFT_COUNTS:
            out.append("    {%s, %d, %s, %s, %s}," % (lit(a), n, lit(a << n), lit(s(a) >> n), lit(u(a) >> n)))
    out.append("};")
    out.append("")
    out.append("static const struct convert converts[] = {")
    for v in CONVERT:
        v = s(v)
        cells = [lit(v), "0x%02XU" % (v & 0xFF), "0x%04XU" % (v & 0xFFFF), "0x%08lXUL" % (v & 0xFFFFFFFF),
                 lit(to_double(v)), lit(to_double(u(v))), "0x%08lXUL" % to_float(v), "0x%08lXUL" % to_float(u(v))]
        out.append("    {" + ", ".join(cells) + "},")
    out.append("};")
    out.append("")
    out.append("static const struct from_double from_doubles[] = {")
    for d in DOUBLES:
        out.append("    {%s, %s}, /* %r */" % (lit(double_bits(d)), lit(trunc_double(d, False)), d))
    out.append("};")
    out.append("")
    out.append("static const struct from_double from_udoubles[] = {")
    for d in UDOUBLES:
        out.append("    {%s, %s}, /* %r */" % (lit(double_bits(d)), lit(trunc_double(d, True)), d))
    out.append("};")
    out.append("")
    out.append("static const struct from_float from_floats[] = {")
    for f in FLOATS:
        fb = float_bits(f)
        fv = struct.unpack("<f", struct.pack("<I", fb))[0]
        out.append("    {0x%08lXUL, %s}, /* %r */" % (fb, lit(trunc_double(fv, False)), fv))
    out.append("};")
    with open("ll_cases.h", "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
