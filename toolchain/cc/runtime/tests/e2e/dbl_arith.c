/* Double arithmetic to the bit: sums, differences, products and
 * quotients on rounding ties, carries into the exponent, cancellation,
 * overflow, subnormal results and division by zero; then NaN and signed
 * zero.  The expected bit patterns were computed on the host with gcc.
 * Exit 0 on success; 1 + 4 * case + operation for a wrong result. */

union dbl {
  unsigned long w[2]; /* w[0] the low half: the target is little-endian */
  double d;
};

struct row {
  union dbl a, b, sum, diff, prod, quot;
};

static const struct row rows[] = {
  {{0x00000000UL, 0x3FF00000UL}, {0x00000000UL, 0x3CA00000UL}, {0x00000000UL, 0x3FF00000UL}, {0xFFFFFFFFUL, 0x3FEFFFFFUL}, {0x00000000UL, 0x3CA00000UL}, {0x00000000UL, 0x43400000UL}}, /* 0x1p+0 0x1p-53 */
  {{0x00000000UL, 0x3FF00000UL}, {0x00000001UL, 0x3CA00000UL}, {0x00000001UL, 0x3FF00000UL}, {0xFFFFFFFFUL, 0x3FEFFFFFUL}, {0x00000001UL, 0x3CA00000UL}, {0xFFFFFFFEUL, 0x433FFFFFUL}}, /* 0x1p+0 0x1.0000000000001p-53 */
  {{0x00000001UL, 0x3FF00000UL}, {0x00000000UL, 0x3CA00000UL}, {0x00000002UL, 0x3FF00000UL}, {0x00000000UL, 0x3FF00000UL}, {0x00000001UL, 0x3CA00000UL}, {0x00000001UL, 0x43400000UL}}, /* 0x1.0000000000001p+0 0x1p-53 */
  {{0xFFFFFFFFUL, 0x3FFFFFFFUL}, {0x00000000UL, 0x3CB00000UL}, {0x00000000UL, 0x40000000UL}, {0xFFFFFFFEUL, 0x3FFFFFFFUL}, {0xFFFFFFFFUL, 0x3CBFFFFFUL}, {0xFFFFFFFFUL, 0x433FFFFFUL}}, /* 0x1.fffffffffffffp+0 0x1p-52 */
  {{0x00000000UL, 0x3FF00000UL}, {0xFFFFFFFFUL, 0xBFEFFFFFUL}, {0x00000000UL, 0x3CA00000UL}, {0x00000000UL, 0x40000000UL}, {0xFFFFFFFFUL, 0xBFEFFFFFUL}, {0x00000001UL, 0xBFF00000UL}}, /* 0x1p+0 -0x1.fffffffffffffp-1 */
  {{0x9999999AUL, 0x3FB99999UL}, {0x9999999AUL, 0x3FC99999UL}, {0x33333334UL, 0x3FD33333UL}, {0x9999999AUL, 0xBFB99999UL}, {0x47AE147CUL, 0x3F947AE1UL}, {0x00000000UL, 0x3FE00000UL}}, /* 0x1.999999999999ap-4 0x1.999999999999ap-3 */
  {{0x00000000UL, 0x40080000UL}, {0x00000000UL, 0x401C0000UL}, {0x00000000UL, 0x40240000UL}, {0x00000000UL, 0xC0100000UL}, {0x00000000UL, 0x40350000UL}, {0xDB6DB6DBUL, 0x3FDB6DB6UL}}, /* 0x1.8p+1 0x1.cp+2 */
  {{0xFFFFFFFFUL, 0x7FEFFFFFUL}, {0x00000000UL, 0x7C900000UL}, {0x00000000UL, 0x7FF00000UL}, {0xFFFFFFFEUL, 0x7FEFFFFFUL}, {0x00000000UL, 0x7FF00000UL}, {0xFFFFFFFFUL, 0x434FFFFFUL}}, /* 0x1.fffffffffffffp+1023 0x1p+970 */
  {{0x00000000UL, 0x00100000UL}, {0x00000001UL, 0x80100000UL}, {0x00000001UL, 0x80000000UL}, {0x00000000UL, 0x00200000UL}, {0x00000000UL, 0x80000000UL}, {0xFFFFFFFEUL, 0xBFEFFFFFUL}}, /* 0x1p-1022 -0x1.0000000000001p-1022 */
  {{0x00000001UL, 0x00000000UL}, {0x00000001UL, 0x00000000UL}, {0x00000002UL, 0x00000000UL}, {0x00000000UL, 0x00000000UL}, {0x00000000UL, 0x00000000UL}, {0x00000000UL, 0x3FF00000UL}}, /* 0x0.0000000000001p-1022 0x0.0000000000001p-1022 */
  {{0x85EBC8A0UL, 0x7FE1CCF3UL}, {0x00000000UL, 0x40240000UL}, {0x85EBC8A0UL, 0x7FE1CCF3UL}, {0x85EBC8A0UL, 0x7FE1CCF3UL}, {0x00000000UL, 0x7FF00000UL}, {0x3CAC7433UL, 0x7FAC7B1FUL}}, /* 0x1.1ccf385ebc8ap+1023 0x1.4p+3 */
  {{0x00000001UL, 0x01780000UL}, {0x00000000UL, 0x3C380000UL}, {0x00000000UL, 0x3C380000UL}, {0x00000000UL, 0xBC380000UL}, {0x00009000UL, 0x00000000UL}, {0x00000001UL, 0x05300000UL}}, /* 0x1.8000000000001p-1000 0x1.8p-60 */
  {{0x00000003UL, 0x00100000UL}, {0x00000000UL, 0x3FD00000UL}, {0x00000000UL, 0x3FD00000UL}, {0x00000000UL, 0xBFD00000UL}, {0x00000001UL, 0x00040000UL}, {0x00000003UL, 0x00300000UL}}, /* 0x1.0000000000003p-1022 0x1p-2 */
  {{0x00000000UL, 0xC0040000UL}, {0x00000000UL, 0x00000000UL}, {0x00000000UL, 0xC0040000UL}, {0x00000000UL, 0xC0040000UL}, {0x00000000UL, 0x80000000UL}, {0x00000000UL, 0xFFF00000UL}}, /* -0x1.4p+1 0x0p+0 */
  {{0x9FBE76C9UL, 0x40FE240CUL}, {0xF46ED246UL, 0xBF201F31UL}, {0x9F3D7D39UL, 0x40FE240CUL}, {0xA03F7059UL, 0x40FE240CUL}, {0x9311257EUL, 0xC02E5ED0UL}, {0x61DA895DUL, 0xC1CDE9BAUL}}, /* 0x1.e240c9fbe76c9p+16 -0x1.01f31f46ed246p-13 */
};

static int same(double x, const union dbl *want)
{
  union dbl got;
  got.d = x;
  return got.w[0] == want->w[0] && got.w[1] == want->w[1];
}

static int is_nan(double x)
{
  union dbl u;
  u.d = x;
  return (u.w[1] & 0x7FF00000UL) == 0x7FF00000UL && ((u.w[1] & 0xFFFFFUL) | u.w[0]) != 0;
}

static unsigned long high(double x)
{
  union dbl u;
  u.d = x;
  return u.w[1];
}

int main(void)
{
  unsigned i;
  double a, b, zero, inf;
  for (i = 0; i < sizeof rows / sizeof rows[0]; i++) {
    a = rows[i].a.d;
    b = rows[i].b.d;
    if (!same(a + b, &rows[i].sum)) return 1 + 4 * i;
    if (!same(a - b, &rows[i].diff)) return 2 + 4 * i;
    if (!same(a * b, &rows[i].prod)) return 3 + 4 * i;
    if (!same(a / b, &rows[i].quot)) return 4 + 4 * i;
  }
  zero = rows[0].a.d - rows[0].a.d; /* +0 */
  inf = rows[13].quot.d;            /* -inf */
  if (high(zero) != 0 || high(-zero) != 0x80000000UL) return 200;
  if (high(-zero + -zero) != 0x80000000UL) return 201;
  if (high(zero + -zero) != 0) return 202;
  if (high(-zero - zero) != 0x80000000UL) return 203;
  if (high(zero * -1.0) != 0x80000000UL) return 204;
  if (!is_nan(inf - inf)) return 205;
  if (!is_nan(inf * zero)) return 206;
  if (!is_nan(zero / zero)) return 207;
  if (!is_nan(inf / inf)) return 208;
  if (!is_nan((inf - inf) + 1.0)) return 209;
  if (high(inf + inf) != 0xFFF00000UL) return 210;
  if (high(1.0 / inf) != 0x80000000UL) return 211;
  /* Compound assignment and a chain that keeps an intermediate result. */
  a = 1.0;
  for (i = 0; i < 10; i++) a *= 3.0;
  if (a != 59049.0) return 212;
  a /= 8.0;
  a -= 7381.0;
  if (a != 1.0 / 8.0) return 213;
  /* A product or sum feeding the next operation as its right operand. */
  a = rows[6].a.d; /* 3 */
  b = rows[6].b.d; /* 7 */
  if (a - b * a != -18.0) return 214;
  if (b / (a + 1.0) != 1.75) return 215;
  if (a * b + b * a != 42.0) return 216;
  if ((a + b) * (b - a) != 40.0) return 217;
  a++;
  b -= 1;
  if (a != 4.0 || b != 6.0) return 218;
  a = a > b ? a : b;
  if (a != 6.0) return 219;
  {
    long double x = b, y = 0.5;
    x = x * y - y;
    if (x != 2.5) return 220;
  }
  return 0;
}
