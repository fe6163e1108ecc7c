/* Every double compare, as a value and as a branch, between values in
 * increasing order (infinities, the largest, subnormals, both zeros) and
 * against zero; NaN is unequal to everything.  Exit 0 on success; the
 * status names the operator and form of the first wrong answer. */

union dbl {
  unsigned long w[2]; /* w[0] the low half: the target is little-endian */
  double d;
};

/* Increasing; the two zeros (indices 4 and 5) are equal. */
static union dbl v[] = {
  {{0x00000000UL, 0xFFF00000UL}}, /* -inf */
  {{0xFFFFFFFFUL, 0xFFEFFFFFUL}}, /* -DBL_MAX */
  {{0x00000000UL, 0xBFF00000UL}}, /* -1 */
  {{0x00000001UL, 0x80000000UL}}, /* the negative subnormal nearest 0 */
  {{0x00000000UL, 0x80000000UL}}, /* -0 */
  {{0x00000000UL, 0x00000000UL}}, /* +0 */
  {{0x00000001UL, 0x00000000UL}}, /* the smallest subnormal */
  {{0x00000000UL, 0x3FF00000UL}}, /* 1 */
  {{0x00000001UL, 0x3FF00000UL}}, /* 1 + ulp */
  {{0x00000000UL, 0x3FF00001UL}}, /* differs in the high half only */
  {{0xFFFFFFFFUL, 0x7FEFFFFFUL}}, /* DBL_MAX */
  {{0x00000000UL, 0x7FF00000UL}}, /* +inf */
};

static union dbl nan = {{0x00000000UL, 0x7FF80000UL}};

#define COUNT (sizeof v / sizeof v[0])

/* The order of two entries: the zeros are one rank. */
static int rank(unsigned i)
{
  return i <= 4 ? (int)i : (int)i - 1;
}

static int values(double a, double b, int lt, int eq)
{
  int r;
  r = a < b;
  if (r != lt) return 1;
  r = a <= b;
  if (r != (lt || eq)) return 2;
  r = a == b;
  if (r != eq) return 3;
  r = a >= b;
  if (r != !lt) return 4;
  r = a > b;
  if (r != (!lt && !eq)) return 5;
  r = a != b;
  if (r != !eq) return 6;
  return 0;
}

static int branches(double a, double b, int lt, int eq)
{
  if (a < b) { if (!lt) return 7; } else if (lt) return 7;
  if (a <= b) { if (!(lt || eq)) return 8; } else if (lt || eq) return 8;
  if (a == b) { if (!eq) return 9; } else if (eq) return 9;
  if (a >= b) { if (lt) return 10; } else if (!lt) return 10;
  if (a > b) { if (lt || eq) return 11; } else if (!lt && !eq) return 11;
  if (a != b) { if (eq) return 12; } else if (!eq) return 12;
  return 0;
}

/* Against the constant zero: the compare with one operand. */
static int zero(double a, int lt, int eq)
{
  int r;
  r = a < 0.0;
  if (r != lt) return 13;
  r = a <= 0.0;
  if (r != (lt || eq)) return 14;
  r = a == 0.0;
  if (r != eq) return 15;
  r = a >= 0.0;
  if (r != !lt) return 16;
  r = a > 0.0;
  if (r != (!lt && !eq)) return 17;
  r = a != 0.0;
  if (r != !eq) return 18;
  if (a < 0.0) { if (!lt) return 19; } else if (lt) return 19;
  if (a == 0.0) { if (!eq) return 20; } else if (eq) return 20;
  if (a > 0.0) { if (lt || eq) return 21; } else if (!lt && !eq) return 21;
  if ((!a) != eq) return 22;
  return 0;
}

int main(void)
{
  unsigned i, j;
  int s;
  for (i = 0; i < COUNT; i++) {
    for (j = 0; j < COUNT; j++) {
      const int lt = rank(i) < rank(j), eq = rank(i) == rank(j);
      s = values(v[i].d, v[j].d, lt, eq);
      if (s) return s;
      s = branches(v[i].d, v[j].d, lt, eq);
      if (s) return s;
    }
    s = zero(v[i].d, rank(i) < rank(5), rank(i) == rank(5));
    if (s) return s;
  }
  if (nan.d == nan.d) return 30;
  if (!(nan.d != nan.d)) return 31;
  if (nan.d == v[7].d || nan.d == 0.0) return 32;
  if (!(v[7].d != nan.d) || !(nan.d != 0.0)) return 33;
  return 0;
}
