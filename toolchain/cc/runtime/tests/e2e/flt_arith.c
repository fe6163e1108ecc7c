/* Single-precision arithmetic, bit for bit: ties to even, carries into
   the exponent, subnormal results, overflow to infinity, signed zeros,
   infinities and NaNs. The expected values come from the host's IEEE
   arithmetic. Exit 0, or the number of the first case that failed. */

typedef union {
  unsigned long u;
  float f;
} bits;

struct binary {
  char op;
  unsigned long a, b, want;
};

static const struct binary cases[] = {
    {'+', 0x3F800000UL, 0x33800000UL, 0x3F800000UL}, /*  1 1 + 2^-24: a tie, kept even */
    {'+', 0x3F800001UL, 0x33800000UL, 0x3F800002UL}, /*  2 (1 + 2^-23) + 2^-24: a tie, rounded up to even */
    {'+', 0x3F800000UL, 0x33C00000UL, 0x3F800001UL}, /*  3 1 + 1.5 * 2^-24: above the tie */
    {'+', 0x3F800000UL, 0x33400000UL, 0x3F800000UL}, /*  4 1 + 0.75 * 2^-24: below the tie */
    {'+', 0x3FFFFFFFUL, 0x33800000UL, 0x40000000UL}, /*  5 the carry into the exponent */
    {'+', 0x3F800000UL, 0x3F800000UL, 0x40000000UL}, /*  6 1 + 1 */
    {'+', 0x3DCCCCCDUL, 0x3E4CCCCDUL, 0x3E99999AUL}, /*  7 0.1 + 0.2 */
    {'+', 0x7F7FFFFFUL, 0x7F7FFFFFUL, 0x7F800000UL}, /*  8 overflow to infinity */
    {'+', 0x7F7FFFFFUL, 0x73000000UL, 0x7F800000UL}, /*  9 the largest plus half its ulp: a tie to infinity */
    {'+', 0x7F7FFFFFUL, 0x72FFFFFFUL, 0x7F7FFFFFUL}, /* 10 the largest plus less than half its ulp */
    {'+', 0x00800001UL, 0x80800000UL, 0x00000001UL}, /* 11 a subnormal difference */
    {'+', 0x00000001UL, 0x00000001UL, 0x00000002UL}, /* 12 two subnormals */
    {'+', 0x007FFFFFUL, 0x00000001UL, 0x00800000UL}, /* 13 subnormals summing to the smallest normal */
    {'+', 0x3F800001UL, 0xBF800000UL, 0x34000000UL}, /* 14 cancellation */
    {'+', 0x40490FDBUL, 0xC0490FDBUL, 0x00000000UL}, /* 15 x + -x is +0 */
    {'+', 0x80000000UL, 0x80000000UL, 0x80000000UL}, /* 16 -0 + -0 is -0 */
    {'+', 0x00000000UL, 0x80000000UL, 0x00000000UL}, /* 17 +0 + -0 is +0 */
    {'+', 0xC0400000UL, 0x00000000UL, 0xC0400000UL}, /* 18 x + 0 is x */
    {'+', 0x7F800000UL, 0x3F800000UL, 0x7F800000UL}, /* 19 inf + 1 */
    {'+', 0x4B800000UL, 0xBF800000UL, 0x4B7FFFFFUL}, /* 20 2^24 - 1 */
    {'+', 0x4B800000UL, 0x3F800000UL, 0x4B800000UL}, /* 21 2^24 + 1: a tie, kept even */
    {'+', 0x4B800001UL, 0x3F800000UL, 0x4B800002UL}, /* 22 (2^24 + 2) + 1: a tie, rounded up */
    {'-', 0x3F800000UL, 0x33000000UL, 0x3F800000UL}, /* 23 1 - 2^-25: a tie below one, kept even */
    {'-', 0x3F800000UL, 0x33800000UL, 0x3F7FFFFFUL}, /* 24 1 - 2^-24: exact */
    {'-', 0x40400000UL, 0x40A00000UL, 0xC0000000UL}, /* 25 3 - 5 */
    {'-', 0x80000000UL, 0x00000000UL, 0x80000000UL}, /* 26 -0 - 0 is -0 */
    {'-', 0x00000000UL, 0x80000000UL, 0x00000000UL}, /* 27 0 - -0 is +0 */
    {'-', 0x00000000UL, 0x00000000UL, 0x00000000UL}, /* 28 0 - 0 is +0 */
    {'-', 0x3F800000UL, 0x3F800000UL, 0x00000000UL}, /* 29 1 - 1 is +0 */
    {'-', 0xFF7FFFFFUL, 0x7F7FFFFFUL, 0xFF800000UL}, /* 30 overflow to -infinity */
    {'-', 0x00800000UL, 0x00000001UL, 0x007FFFFFUL}, /* 31 the smallest normal less the smallest subnormal */
    {'-', 0x3F800000UL, 0xBF800000UL, 0x40000000UL}, /* 32 1 - -1 */
    {'*', 0x3FC00000UL, 0x40800000UL, 0x40C00000UL}, /* 33 1.5 * 4 */
    {'*', 0x40400000UL, 0x3F800001UL, 0x40400002UL}, /* 34 3 * (1 + 2^-23): a tie, rounded to even */
    {'*', 0x3F800001UL, 0x3F800001UL, 0x3F800002UL}, /* 35 (1 + 2^-23)^2 */
    {'*', 0x3FFFFFFFUL, 0x3FFFFFFFUL, 0x407FFFFEUL}, /* 36 the largest significands */
    {'*', 0x3DCCCCCDUL, 0x41200000UL, 0x3F800000UL}, /* 37 0.1 * 10 */
    {'*', 0x71800000UL, 0x71800000UL, 0x7F800000UL}, /* 38 overflow to infinity */
    {'*', 0x7F7FFFFFUL, 0xC0000000UL, 0xFF800000UL}, /* 39 overflow to -infinity */
    {'*', 0x0D800000UL, 0x2B800000UL, 0x00000200UL}, /* 40 2^-100 * 2^-40: subnormal */
    {'*', 0x00800000UL, 0x3F000000UL, 0x00400000UL}, /* 41 the smallest normal halved */
    {'*', 0x00000001UL, 0x3F000000UL, 0x00000000UL}, /* 42 the smallest subnormal halved: a tie to 0 */
    {'*', 0x00000003UL, 0x3F000000UL, 0x00000002UL}, /* 43 3 subnormal ulps halved: a tie to 2 */
    {'*', 0x00000001UL, 0x3F400000UL, 0x00000001UL}, /* 44 the smallest subnormal * 0.75 */
    {'*', 0x007FFFFFUL, 0x3F800001UL, 0x00800000UL}, /* 45 a subnormal rounded up to the smallest normal */
    {'*', 0x0D800000UL, 0x0D800000UL, 0x00000000UL}, /* 46 underflow to 0 */
    {'*', 0x80000000UL, 0x40A00000UL, 0x80000000UL}, /* 47 -0 * 5 is -0 */
    {'*', 0xC0000000UL, 0xC0400000UL, 0x40C00000UL}, /* 48 -2 * -3 */
    {'*', 0x00000001UL, 0x4B000000UL, 0x00800000UL}, /* 49 a subnormal times 2^23 */
    {'/', 0x3F800000UL, 0x40400000UL, 0x3EAAAAABUL}, /* 50 1 / 3 */
    {'/', 0x40000000UL, 0x40400000UL, 0x3F2AAAABUL}, /* 51 2 / 3 */
    {'/', 0x3F800000UL, 0x41200000UL, 0x3DCCCCCDUL}, /* 52 1 / 10 */
    {'/', 0x40C00000UL, 0x40800000UL, 0x3FC00000UL}, /* 53 6 / 4 */
    {'/', 0x3F800000UL, 0x3F7FFFFFUL, 0x3F800001UL}, /* 54 1 / (1 - 2^-24) */
    {'/', 0x3F800000UL, 0x00000000UL, 0x7F800000UL}, /* 55 1 / 0 is inf */
    {'/', 0xBF800000UL, 0x00000000UL, 0xFF800000UL}, /* 56 -1 / 0 is -inf */
    {'/', 0x3F800000UL, 0x80000000UL, 0xFF800000UL}, /* 57 1 / -0 is -inf */
    {'/', 0x3F800000UL, 0x7F800000UL, 0x00000000UL}, /* 58 1 / inf is 0 */
    {'/', 0x00800000UL, 0x40800000UL, 0x00200000UL}, /* 59 the smallest normal / 4 */
    {'/', 0x00000001UL, 0x40000000UL, 0x00000000UL}, /* 60 the smallest subnormal / 2: a tie to 0 */
    {'/', 0x00000003UL, 0x40000000UL, 0x00000002UL}, /* 61 3 subnormal ulps / 2: a tie to 2 */
    {'/', 0x7F7FFFFFUL, 0x3F000000UL, 0x7F800000UL}, /* 62 overflow to infinity */
    {'/', 0x00000001UL, 0x7F7FFFFFUL, 0x00000000UL}, /* 63 underflow to 0 */
    {'/', 0x00000001UL, 0x34000000UL, 0x00800000UL}, /* 64 a subnormal / 2^-23 */
    {'/', 0xC1200000UL, 0x40000000UL, 0xC0A00000UL}, /* 65 -10 / 2 */
};

#define CASES (sizeof cases / sizeof cases[0])

static unsigned long apply(char op, unsigned long a, unsigned long b) {
  bits x, y, r;
  x.u = a;
  y.u = b;
  switch (op) {
    case '+': r.f = x.f + y.f; break;
    case '-': r.f = x.f - y.f; break;
    case '*': r.f = x.f * y.f; break;
    default: r.f = x.f / y.f; break;
  }
  return r.u;
}

static int is_nan(unsigned long u) {
  return (u & 0x7F800000UL) == 0x7F800000UL && (u & 0x007FFFFFUL) != 0;
}

/* Operations without a value give a quiet NaN; a NaN operand gives a NaN. */
struct invalid {
  char op;
  unsigned long a, b;
};

static const struct invalid nans[] = {
    {'+', 0x7F800000UL, 0xFF800000UL}, /* inf + -inf */
    {'-', 0x7F800000UL, 0x7F800000UL}, /* inf - inf */
    {'*', 0x00000000UL, 0x7F800000UL}, /* 0 * inf */
    {'*', 0xFF800000UL, 0x80000000UL}, /* -inf * -0 */
    {'/', 0x00000000UL, 0x80000000UL}, /* 0 / -0 */
    {'/', 0xFF800000UL, 0x7F800000UL}, /* -inf / inf */
    {'+', 0x7FC00000UL, 0x3F800000UL}, /* NaN + 1 */
    {'*', 0x3F800000UL, 0xFF800001UL}, /* 1 * a signalling NaN */
    {'/', 0x7FC00000UL, 0x00000000UL}, /* NaN / 0 */
    {'-', 0x00000000UL, 0x7FFFFFFFUL}, /* 0 - NaN */
};

#define NANS (sizeof nans / sizeof nans[0])

int main(void) {
  unsigned int i;
  bits x;
  float f;
  for (i = 0; i < CASES; ++i)
    if (apply(cases[i].op, cases[i].a, cases[i].b) != cases[i].want) return (int)i + 1;
  for (i = 0; i < NANS; ++i) {
    unsigned long r = apply(nans[i].op, nans[i].a, nans[i].b);
    /* quiet: the top fraction bit set */
    if (!is_nan(r) || !(r & 0x00400000UL)) return 100 + (int)i;
  }
  /* Compound expressions keep every intermediate rounding. */
  f = 0.1f;
  x.f = f * f - 0.01f;
  if (x.u != 0x30800000UL) return 120;
  x.f = (f + 0.2f) * (f + 0.2f);
  if (x.u != 0x3DB851ECUL) return 121;
  x.f = 1.0f;
  for (i = 0; i < 10; ++i) x.f = x.f / 3.0f;
  if (x.u != 0x378E0FD3UL) return 122;
  /* Negation flips the sign alone, of zeros and NaNs too. */
  x.u = 0x00000000UL;
  f = -x.f;
  x.f = f;
  if (x.u != 0x80000000UL) return 130;
  x.f = -f;
  if (x.u != 0x00000000UL) return 131;
  x.u = 0x7FC00001UL;
  x.f = -x.f;
  if (x.u != 0xFFC00001UL) return 132;
  /* The compound assignments and the increments. */
  x.u = 0x3F800000UL;
  f = x.f;
  f += 2.0f;
  f *= 3.0f;
  f -= 1.0f;
  f /= 4.0f;
  x.f = f;
  if (x.u != 0x40000000UL) return 133;
  f++;
  x.f = f;
  if (x.u != 0x40400000UL) return 134;
  --f;
  --f;
  x.f = f;
  if (x.u != 0x3F800000UL) return 135;
  return 0;
}
