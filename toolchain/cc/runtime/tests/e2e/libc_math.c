/* chips: KQ51254 KQ51548 */
/* The math functions that take a double apart, at their edges: signed
   zeros, halves, values beyond 2^52, subnormals, infinities and NaN;
   sqrt of squares and of non-squares; fmod. */
#include <errno.h>
#include <math.h>
#include <stdio.h>
#include <string.h>

/* Results are compared as text: expect prints a double and matches it against a literal,
   expect_int does the same job for exponents and errno, and both report a mismatch and count it in
   failures, which main returns. Inputs come from three tables and from single calls between them.
   ldexp also builds the subnormal inputs for other checks, so a fault in it can show up as
   failures of frexp, sqrt or fmod. */
static int failures;

/* Seventeen significant digits tell any two different doubles apart, so equal text means the same
   value. Text also separates -0 from 0, which compare equal with ==, and lets a NaN be matched,
   which == never could. The longest such text has 24 characters, so buf has room. */
static void expect(const char *what, double got, const char *want) {
  char buf[40];
  sprintf(buf, "%.17g", got);
  if (strcmp(buf, want) != 0) {
    printf("%s: got %s want %s\n", what, buf, want);
    ++failures;
  }
}

static void expect_int(const char *what, int got, int want) {
  if (got != want) {
    printf("%s: got %d want %d\n", what, got, want);
    ++failures;
  }
}

struct Case {
  double x;
  const char *floor_text, *ceil_text;
};

/* 4503599627370495.5 is 2^52 - 0.5, the largest double that still has a fraction. 9007199254740993
   is 2^53 + 1, which no double holds: the literal itself becomes 9007199254740992, so both answers
   show that. The last row is the smallest normal number, whose ceiling is still 1. */
static const struct Case rounding[] = {
    {0.0, "0", "0"},
    {-0.0, "-0", "-0"},
    {0.5, "0", "1"},
    {-0.5, "-1", "-0"},
    {1.0, "1", "1"},
    {-1.0, "-1", "-1"},
    {2.5, "2", "3"},
    {-2.5, "-3", "-2"},
    {1023.9999694824219, "1023", "1024"},
    {4503599627370495.5, "4503599627370495", "4503599627370496"},
    {-4503599627370495.5, "-4503599627370496", "-4503599627370495"},
    {9007199254740993.0, "9007199254740992", "9007199254740992"},
    {1e300, "1.0000000000000001e+300", "1.0000000000000001e+300"},
    {2.2250738585072014e-308, "0", "1"},
};

/* Roots of arbitrary positive doubles (their words, lowest first). */
static const struct {
  /* Four 16-bit words make one double. In the row with 0x4113 on top, the exponent field is 0x411
     = 1041, so the scale is 2^(1041 - 1023) = 2^18 and the value is about 325222, the square of
     570.28. */
  unsigned int w[4];
  const char *root;
} roots[] = {
    {0x7008, 0x9a6a, 0xa7dd, 0x5d1b, "1.8147697168479372e+70"},
    {0xfc99, 0x9a30, 0xcbf0, 0x776c, "4.309372089919572e+133"},
    {0xbd00, 0xa062, 0xa72d, 0x15c1, "2.6529326468147999e-102"},
    {0x18e4, 0xb61a, 0xd79e, 0x7304, "1.0670031444030039e+123"},
    {0x916e, 0x6624, 0xe2da, 0x061c, "5.6415288025700253e-140"},
    {0xb0b5, 0xd6cf, 0xe22d, 0x4dce, "2.550456201603814e+33"},
    {0x9779, 0xf14f, 0xd36c, 0x7163, "1.270338739362624e+119"},
    {0xb92f, 0x6a62, 0x2d2f, 0x5c14, "6.054970061086365e+67"},
    {0x4c79, 0x2937, 0x04cc, 0x550c, "7.0019431542119701e+50"},
    {0x667d, 0x4912, 0xc367, 0x50bc, "2.9199723806649154e+40"},
    {0xdd99, 0x237d, 0xe975, 0x6a95, "5.2421444166751394e+102"},
    {0x472f, 0xf67d, 0xd997, 0x4113, "570.2823780481674"},
    {0x8a3f, 0xd89d, 0x5ca1, 0x3c71, "3.8805926978238261e-09"},
    {0x3031, 0x3af4, 0xaf6d, 0x3ece, "0.0019125815278151284"},
    {0x5eed, 0xc7ab, 0x2c43, 0x02d9, "7.847635696243744e-148"},
    {0x2e7f, 0x181c, 0x320d, 0x5972, "2.7418346973321461e+61"},
    {0x0795, 0x7af8, 0x4154, 0x36d9, "1.3302267929765205e-22"},
    {0x6f50, 0x6e12, 0xc40a, 0x04bb, "2.7007042975368696e-143"},
    {0x6e92, 0x4ce9, 0x918f, 0x2d7f, "3.9366632168002418e-45"},
    {0x2797, 0xb5c1, 0x4366, 0x6b26, "1.1956336877976843e+104"},
    {0xded6, 0xb1d6, 0x8e5f, 0x2007, "1.4819319137079504e-77"},
    {0xc0a5, 0x0f07, 0xecca, 0x3dcc, "7.2535641178346769e-06"},
    {0x7280, 0x1f92, 0xd6b2, 0x190e, "2.3531200087997236e-94"},
    {0x3f98, 0xa0ff, 0x37ae, 0x08bf, "1.2299318375748424e-133"},
};

/* fmod is exact: x - n y for the integer n that leaves x's sign. */
static const struct {
  /* The sign of y has no effect: 5.5 by -2 gives 1.5. For 10 by 0.1 the stored divisor is slightly
     more than a tenth, so it fits only 99 times and nearly a whole 0.1 is left. For 1e300 by
     1e-300 the quotient is beyond the range of a double, so the remainder cannot be had by
     dividing and multiplying back. */
  double x, y;
  const char *want;
} remainders[] = {
    {5.5, 2, "1.5"},
    {-5.5, 2, "-1.5"},
    {5.5, -2, "1.5"},
    {1.0000000000000001e+300, 3, "0"},
    {1.0000000000000001e+300, 1e-300, "4.891554850853602e-301"},
    {0.10000000000000001, 0.029999999999999999, "0.010000000000000009"},
    {10, 0.10000000000000001, "0.09999999999999945"},
    {7, 7, "0"},
    {-7, 7, "-0"},
    {1, 3, "1"},
    {123456789, 0.001, "0.00099999743003931826"},
};

int main(void) {
  unsigned int i;
  double ip, f;
  int e;
  for (i = 0; i < sizeof rounding / sizeof rounding[0]; ++i) {
    expect("floor", floor(rounding[i].x), rounding[i].floor_text);
    expect("ceil", ceil(rounding[i].x), rounding[i].ceil_text);
  }
  expect("fabs", fabs(-2.5), "2.5");
  /* Clearing the sign bit gives 0; a mere test for x < 0 would let -0 through unchanged. */
  expect("fabs -0", fabs(-0.0), "0");
  expect("fabs inf", fabs(-HUGE_VAL), "inf");

  /* Both parts take the sign of the argument, even when the fraction is zero, as with -3.0 below. */
  f = modf(-3.75, &ip);
  expect("modf frac", f, "-0.75");
  expect("modf int", ip, "-3");
  f = modf(-3.0, &ip);
  expect("modf -3", f, "-0");
  /* The fraction of an infinity is 0; subtracting the integer part from it would give NaN. */
  f = modf(HUGE_VAL, &ip);
  expect("modf inf", f, "0");
  expect("modf inf int", ip, "inf");

  /* The fraction lies in [0.5, 1): 12 = 0.75 * 2^4, and -0.1 = -0.8 * 2^-3. */
  f = frexp(12.0, &e);
  expect("frexp", f, "0.75");
  expect_int("frexp e", e, 4);
  f = frexp(-0.1, &e);
  expect("frexp small", f, "-0.80000000000000004");
  expect_int("frexp small e", e, -3);
  /* A subnormal has a zero exponent field, so the exponent must come from the position of its
     leading bit: 2^-1074 = 0.5 * 2^-1073. */
  f = frexp(ldexp(1.0, -1074), &e);
  expect("frexp subnormal", f, "0.5");
  expect_int("frexp subnormal e", e, -1073);
  f = frexp(0.0, &e);
  expect_int("frexp 0 e", e, 0);

  expect("ldexp", ldexp(0.75, 4), "12");
  expect("ldexp big", ldexp(1.0, 1023), "8.9884656743115795e+307");
  /* 2^1023 is the largest finite power of two, so one step more is infinity. */
  expect("ldexp overflow", ldexp(1.0, 1024), "inf");
  expect("ldexp subnormal", ldexp(1.0, -1074), "4.9406564584124654e-324");
  /* 2^-1080 is less than half of the smallest subnormal, 2^-1074, and so rounds to 0. */
  expect("ldexp underflow", ldexp(1.0, -1080), "0");
  /* 3 * 2^-1060 is subnormal but needs only two significant bits, so nothing is lost on the way
     down. */
  expect("ldexp round trip", ldexp(ldexp(3.0, -1060), 1060), "3");

  expect("sqrt 4", sqrt(4.0), "2");
  expect("sqrt 2", sqrt(2.0), "1.4142135623730951");
  expect("sqrt 1e-300", sqrt(1e-300), "1e-150");
  expect("sqrt 0.25", sqrt(0.25), "0.5");
  expect("sqrt 10", sqrt(10.0), "3.1622776601683795");
  expect("sqrt -0", sqrt(-0.0), "-0");
  /* The true root lies just under halfway between 2^512 and the double below it, so it must round
     down; an estimate off by very little would give 2^512. */
  expect("sqrt max", sqrt(1.7976931348623157e+308), "1.3407807929942596e+154");
  expect("sqrt subnormal", sqrt(ldexp(1.0, -1074)), "2.2227587494850775e-162");
  expect("sqrt 3", sqrt(3.0), "1.7320508075688772");
  expect("sqrt 0.1", sqrt(0.1), "0.31622776601683794");
  expect("sqrt inf", sqrt(HUGE_VAL), "inf");
  for (i = 0; i < sizeof roots / sizeof roots[0]; ++i) {
    union {
      double d;
      unsigned int w[4];
    } u;
    /* The copy fills the double only where unsigned int has 16 bits; with wider ints the table
       words would land in the wrong places. */
    memcpy(u.w, roots[i].w, sizeof u.w);
    expect("sqrt table", sqrt(u.d), roots[i].root);
  }
  for (i = 0; i < sizeof remainders / sizeof remainders[0]; ++i)
    expect("fmod", fmod(remainders[i].x, remainders[i].y), remainders[i].want);
  /* In units of 2^-1072 this is 20480 by 3, which leaves 2, that is 2^-1071 or 8 times the
     smallest subnormal. */
  expect("fmod subnormal", fmod(ldexp(5.0, -1060), ldexp(3.0, -1072)), "3.9525251667299724e-323");
  /* The exponents are over 2000 apart, yet x is an exact multiple of y, so a zero with the sign of
     x remains. */
  expect("fmod far apart", fmod(-1e308, ldexp(1.0, -1070)), "-0");
  expect("fmod by inf", fmod(2.5, HUGE_VAL), "2.5");
  /* Library functions do not set errno back to 0, so it is cleared before each call whose error is
     checked. */
  errno = 0;
  expect("fmod by 0", fmod(2.5, 0.0), "nan");
  expect_int("fmod by 0 errno", errno, EDOM);
  errno = 0;
  sqrt(-1.0);
  expect_int("sqrt -1 errno", errno, EDOM);
  return failures;
}
