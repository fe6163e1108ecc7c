/* Every conversion to and from double at the edges of its range: int,
 * unsigned int, long, unsigned long, the character types and float
 * (rounded to nearest even, subnormal, overflowing).  Expected bit
 * patterns computed on the host with gcc.  Exit 0 on success; each failed
 * check has its own status. */

union dbl {
  unsigned long w[2]; /* w[0] the low half: the target is little-endian */
  double d;
};

union flt {
  unsigned long w;
  float f;
};

struct to_float {
  union dbl from;
  unsigned long bits;
};

static const struct to_float to_float[] = {
  {{{0x10000000UL, 0x3FF00000UL}}, 0x3F800000UL}, /* 0x1.000001p+0 */
  {{{0x30000000UL, 0x3FF00000UL}}, 0x3F800002UL}, /* 0x1.000003p+0 */
  {{{0x10000200UL, 0x3FF00000UL}}, 0x3F800001UL}, /* 0x1.00000100002p+0 */
  {{{0x9999999AUL, 0x3FB99999UL}}, 0x3DCCCCCDUL}, /* 0x1.999999999999ap-4 */
  {{{0x2777579CUL, 0xB7A16C26UL}}, 0x800116C2UL}, /* -0x1.16c262777579cp-133 */
  {{{0x00000000UL, 0x36900000UL}}, 0x00000000UL}, /* 0x1p-150 */
  {{{0x00000000UL, 0x36A80000UL}}, 0x00000002UL}, /* 0x1.8p-149 */
  {{{0xFF000000UL, 0x47EFFFFFUL}}, 0x7F800000UL}, /* 0x1.fffffffp+127 */
  {{{0xF0000000UL, 0x47EFFFFFUL}}, 0x7F800000UL}, /* 0x1.ffffffp+127 */
  {{{0x8800759CUL, 0x7E37E43CUL}}, 0x7F800000UL}, /* 0x1.7e43c8800759cp+996 */
  {{{0x00000000UL, 0x80000000UL}}, 0x80000000UL}, /* -0x0p+0 */
  {{{0xE0000000UL, 0x47EFFFFFUL}}, 0x7F7FFFFFUL}, /* 0x1.fffffep+127 */
  {{{0xC0000000UL, 0x380FFFFFUL}}, 0x007FFFFFUL}, /* 0x1.fffffcp-127 */
};

struct from_float {
  unsigned long bits;
  union dbl to;
};

static const struct from_float from_float[] = {
  {0x00000001UL, {{0x00000000UL, 0x36A00000UL}}},
  {0x007FFFFFUL, {{0xC0000000UL, 0x380FFFFFUL}}},
  {0x00800000UL, {{0x00000000UL, 0x38100000UL}}},
  {0x7F7FFFFFUL, {{0xE0000000UL, 0x47EFFFFFUL}}},
  {0x3DCCCCCDUL, {{0xA0000000UL, 0x3FB99999UL}}},
  {0x80000000UL, {{0x00000000UL, 0x80000000UL}}},
  {0x7F800000UL, {{0x00000000UL, 0x7FF00000UL}}},
  {0xFF800000UL, {{0x00000000UL, 0xFFF00000UL}}},
  {0xC0490FDBUL, {{0x60000000UL, 0xC00921FBUL}}},
};

static int bits_are(double x, unsigned long lo, unsigned long hi)
{
  union dbl u;
  u.d = x;
  return u.w[0] == lo && u.w[1] == hi;
}

/* The sources come from memory, so that no conversion is folded. */
int ints[] = {32767, -32768, -1, 0};
unsigned uints[] = {65535u, 32768u};
long longs[] = {2147483647L, -2147483647L - 1, -1L};
unsigned long ulongs[] = {4294967295UL, 2147483648UL};
union dbl edges[] = {
  {{0x00000000UL, 0x40DFFFFEUL}}, /* 32767.96875 */
  {{0x00000000UL, 0xC0E0001EUL}}, /* -32768.9375 */
  {{0x00000000UL, 0xBFE00000UL}}, /* -0.5 */
  {{0x00000000UL, 0x40EFFFFEUL}}, /* 65535.9375 */
  {{0xFFF00000UL, 0x41DFFFFFUL}}, /* 2147483647.75 */
  {{0x00100000UL, 0xC1E00000UL}}, /* -2147483648.5 */
  {{0xFFF00000UL, 0x41EFFFFFUL}}, /* 4294967295.5 */
  {{0x66666666UL, 0x40592E66UL}}, /* 100.725 */
  {{0x66666666UL, 0xC0592E66UL}}, /* -100.725 */
  {{0x00000000UL, 0x406FE000UL}}, /* 255.0 */
};

int main(void)
{
  unsigned i;
  union flt f;
  int k;
  unsigned u;
  long l;
  unsigned long ul;
  char c;
  signed char sc;
  unsigned char uc;
  double d;

  if (!bits_are(ints[0], 0, 0x40DFFFC0UL)) return 1;
  if (!bits_are(ints[1], 0, 0xC0E00000UL)) return 2;
  if (!bits_are(ints[2], 0, 0xBFF00000UL)) return 3;
  if (!bits_are(ints[3], 0, 0)) return 4;
  if (!bits_are(uints[0], 0, 0x40EFFFE0UL)) return 5;
  if (!bits_are(uints[1], 0, 0x40E00000UL)) return 6;
  if (!bits_are(longs[0], 0xFFC00000UL, 0x41DFFFFFUL)) return 7;
  if (!bits_are(longs[1], 0, 0xC1E00000UL)) return 8;
  if (!bits_are(longs[2], 0, 0xBFF00000UL)) return 9;
  if (!bits_are(ulongs[0], 0xFFE00000UL, 0x41EFFFFFUL)) return 10;
  if (!bits_are(ulongs[1], 0, 0x41E00000UL)) return 11;

  k = edges[0].d;
  if (k != 32767) return 20;
  k = edges[1].d;
  if (k != -32767 - 1) return 21;
  k = edges[2].d;
  if (k != 0) return 22;
  u = edges[3].d;
  if (u != 65535u) return 23;
  l = edges[4].d;
  if (l != 2147483647L) return 24;
  l = edges[5].d;
  if (l != -2147483647L - 1) return 25;
  ul = edges[6].d;
  if (ul != 4294967295UL) return 26;
  ul = edges[4].d;
  if (ul != 2147483647UL) return 27;
  c = edges[7].d;
  if (c != 100) return 28;
  sc = edges[8].d;
  if (sc != -100) return 29;
  uc = edges[9].d;
  if (uc != 255) return 30;
  l = edges[8].d;
  if (l != -100L) return 31;
  /* Bytes widen by their own signedness first (plain char is unsigned). */
  c = 250;
  uc = 200;
  sc = -128;
  d = c;
  if (d != 250.0) return 35;
  d = uc;
  if (d != 200.0) return 36;
  d = sc;
  if (d != -128.0) return 37;
  /* Back and forth through each integer type. */
  d = longs[1];
  l = d;
  if (l != longs[1]) return 32;
  d = ulongs[0];
  ul = d;
  if (ul != ulongs[0]) return 33;
  d = ints[1];
  k = d;
  if (k != ints[1]) return 34;

  for (i = 0; i < sizeof to_float / sizeof to_float[0]; i++) {
    f.f = to_float[i].from.d;
    if (f.w != to_float[i].bits) return 40 + i;
  }
  for (i = 0; i < sizeof from_float / sizeof from_float[0]; i++) {
    f.w = from_float[i].bits;
    d = f.f;
    if (!bits_are(d, from_float[i].to.w[0], from_float[i].to.w[1])) return 60 + i;
  }
  /* A float NaN stays a NaN. */
  f.w = 0x7FC00001UL;
  d = f.f;
  if (!bits_are(d, 0x20000000UL, 0x7FF80000UL)) return 80;
  return 0;
}
