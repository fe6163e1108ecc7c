/* Every conversion between float and the integer types, both ways, at
   the boundaries: rounding of 2^24 + 1 and 0x7FFFFFFF to nearest even,
   negative values, truncation toward zero (-0.5 to 0), the widened and
   narrowed byte types; and the ends of the range that values beyond it
   give. Operands live in volatile objects, so that nothing is folded.
   Exit 0, or the number of the check that failed. */

typedef union {
  unsigned long u;
  float f;
} bits;

static unsigned long fbits(float f) {
  bits b;
  b.f = f;
  return b.u;
}

static float from_bits(unsigned long u) {
  bits b;
  b.u = u;
  return b.f;
}

volatile int vi;
volatile unsigned int vu;
volatile long vl;
volatile unsigned long vul;
volatile signed char vsc;
volatile unsigned char vuc;
volatile short vs;
volatile float vf;

static const int ints[] = {0, 1, -1, 32767, -32768, 12345, -4096};
static const unsigned long int_bits[] = {0x00000000UL, 0x3F800000UL, 0xBF800000UL, 0x46FFFE00UL,
                                         0xC7000000UL, 0x4640E400UL, 0xC5800000UL};

static const unsigned int uints[] = {0, 1, 32768, 65535, 40000};
static const unsigned long uint_bits[] = {0x00000000UL, 0x3F800000UL, 0x47000000UL, 0x477FFF00UL, 0x471C4000UL};

static const long longs[] = {16777217L, 16777219L, 0x7FFFFFFFL, -2147483647L - 1, -16777217L,
                             0x7FFFFFBFL, 0x7FFFFFC0L, -1L, 16777215L, 100000L};
static const unsigned long long_bits[] = {0x4B800000UL, 0x4B800002UL, 0x4F000000UL, 0xCF000000UL, 0xCB800000UL,
                                          0x4EFFFFFFUL, 0x4F000000UL, 0xBF800000UL, 0x4B7FFFFFUL, 0x47C35000UL};

static const unsigned long ulongs[] = {0xFFFFFFFFUL, 0x80000000UL, 0xFFFFFF7FUL, 0xFFFFFF80UL, 16777217UL, 0UL,
                                       0x80000081UL};
static const unsigned long ulong_bits[] = {0x4F800000UL, 0x4F000000UL, 0x4F7FFFFFUL, 0x4F800000UL, 0x4B800000UL,
                                           0x00000000UL, 0x4F000001UL};

#define COUNT(t) (sizeof t / sizeof t[0])

int main(void) {
  unsigned int i;
  /* to float */
  for (i = 0; i < COUNT(ints); ++i) {
    vi = ints[i];
    if (fbits((float)vi) != int_bits[i]) return 1 + (int)i;
  }
  for (i = 0; i < COUNT(uints); ++i) {
    vu = uints[i];
    if (fbits((float)vu) != uint_bits[i]) return 10 + (int)i;
  }
  for (i = 0; i < COUNT(longs); ++i) {
    vl = longs[i];
    if (fbits((float)vl) != long_bits[i]) return 20 + (int)i;
  }
  for (i = 0; i < COUNT(ulongs); ++i) {
    vul = ulongs[i];
    if (fbits((float)vul) != ulong_bits[i]) return 40 + (int)i;
  }
  vsc = -5;
  if (fbits((float)vsc) != 0xC0A00000UL) return 50;
  vuc = 200;
  if (fbits((float)vuc) != 0x43480000UL) return 51;
  vs = -300;
  if (fbits((float)vs) != 0xC3960000UL) return 52;

  /* to int, toward zero */
  vf = -0.5f;
  if ((int)vf != 0) return 60;
  vf = 0.5f;
  if ((int)vf != 0) return 61;
  vf = 1.5f;
  if ((int)vf != 1) return 62;
  vf = -1.5f;
  if ((int)vf != -1) return 63;
  vf = 32767.5f;
  if ((int)vf != 32767) return 64;
  vf = -32768.0f;
  if ((int)vf != -32768) return 65;
  vf = 123.99f;
  if ((int)vf != 123) return 66;
  vf = from_bits(0x80000000UL);
  if ((int)vf != 0) return 67;
  vf = from_bits(0x00000001UL);
  if ((int)vf != 0) return 68;
  /* to unsigned int */
  vf = 65535.0f;
  if ((unsigned int)vf != 65535U) return 70;
  vf = 65535.5f;
  if ((unsigned int)vf != 65535U) return 71;
  vf = 32768.5f;
  if ((unsigned int)vf != 32768U) return 72;
  vf = -0.5f;
  if ((unsigned int)vf != 0) return 73;
  vf = 0.99999994f;
  if ((unsigned int)vf != 0) return 74;
  /* to long */
  vf = from_bits(0x4EFFFFFFUL); /* 2147483520 */
  if ((long)vf != 2147483520L) return 80;
  vf = from_bits(0xCF000000UL); /* -2^31 */
  if ((long)vf != -2147483647L - 1) return 81;
  vf = 16777217.0f; /* 2^24 */
  if ((long)vf != 16777216L) return 82;
  vf = -123456.7f;
  if ((long)vf != -123456L) return 83;
  vf = -0.5f;
  if ((long)vf != 0) return 84;
  vf = 65536.5f;
  if ((long)vf != 65536L) return 85;
  /* to unsigned long */
  vf = from_bits(0x4F7FFFFFUL); /* 4294967040 */
  if ((unsigned long)vf != 4294967040UL) return 90;
  vf = from_bits(0x4F000000UL);
  if ((unsigned long)vf != 0x80000000UL) return 91;
  vf = 3.99f;
  if ((unsigned long)vf != 3) return 92;
  vf = -0.75f;
  if ((unsigned long)vf != 0) return 93;
  /* to the byte and short types, through int */
  vf = -100.7f;
  vsc = (signed char)vf;
  if (vsc != -100) return 100;
  vf = 200.9f;
  vuc = (unsigned char)vf;
  if (vuc != 200) return 101;
  vf = -300.2f;
  vs = (short)vf;
  if (vs != -300) return 102;
  /* round trips */
  vl = 16777216L;
  vf = (float)vl;
  if ((long)vf != 16777216L) return 110;
  vi = -32768;
  vf = (float)vi;
  if ((int)vf != -32768) return 111;

  /* Beyond the range: the nearest end of it; NaN gives 0. */
  vf = 1e10f;
  if ((int)vf != 32767) return 120;
  vf = -1e10f;
  if ((int)vf != -32768) return 121;
  vf = 3e9f;
  if ((long)vf != 0x7FFFFFFFL) return 122;
  vf = -1.0f;
  if ((unsigned int)vf != 0) return 123;
  vf = 5e9f;
  if ((unsigned long)vf != 0xFFFFFFFFUL) return 124;
  vf = from_bits(0x7FC00000UL);
  if ((int)vf != 0 || (long)vf != 0) return 125;
  return 0;
}
