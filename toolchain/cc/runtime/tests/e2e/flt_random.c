/* chips: KQ51254 */
/* Thousands of operands from a fixed pseudo-random sequence through
   every single-precision routine, the results folded into one hash per
   routine and compared with the hashes the host's IEEE arithmetic gives
   for the same sequence (build this file with the host's gcc, without
   the target compiler's macro, and it prints them). The operands cover
   every exponent, near exponents (cancellation, carries), subnormals,
   and values one bit apart. NaN results count as one NaN. Exit 0, or the
   number of the routine whose hash differs. Chip series 0 gets
   immediate shift counts from the code generator, which the fast
   simulator does not decode: this one runs on series 2 only. */

#ifdef __COMPILER_QCC513__
typedef unsigned long u32;
typedef long s32;
typedef unsigned int u16;
typedef int s16;
#else
#include <stdio.h>
typedef unsigned int u32;
typedef int s32;
typedef unsigned short u16;
typedef short s16;
#endif

#define ROUNDS 4000

typedef union {
  u32 u;
  float f;
} bits;

static u32 state = 0x2545F491UL;

static u32 next(void) {
  u32 x = state;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  state = x;
  return x;
}

static int is_nan(u32 u) { return (u & 0x7FFFFFFFUL) > 0x7F800000UL; }

static u32 fold(u32 h, u32 r) {
  if (is_nan(r)) r = 0x7FC00000UL;
  return ((h << 5) | (h >> 27)) ^ r;
}

/* The second operand: independent, of a near exponent, both tiny, or
   the first with its sign and lowest bits changed. */
static u32 partner(u32 a, u32 k) {
  u32 e;
  switch (k & 3) {
    case 0: return next();
    case 1:
      e = ((a >> 23) & 0xFF) + (next() & 31);
      e = e < 16 ? 0 : e - 16;
      if (e > 254) e = 254;
      return (next() & 0x807FFFFFUL) | (e << 23);
    case 2: return next() & 0x80FFFFFFUL;
    default: return a ^ (next() & 0x80000007UL);
  }
}

static u32 tiny(u32 a, u32 k) { return (k & 4) ? (a & 0x80FFFFFFUL) : a; }

/* The order of two values through < and == alone (> and >= answer
   true for a NaN here), as 0 less, 1 equal, 2 greater, 3 unordered;
   for an ordered pair > and >= must agree with it. */
static u32 order(float x, float y, u32 a, u32 b) {
  u32 o;
  if (is_nan(a) || is_nan(b)) return (x == y || x < y || x <= y) ? 9 : 3;
  o = x < y ? 0 : x == y ? 1 : 2;
  if ((x > y) != (o == 2) || (x >= y) != (o != 0) || (x != y) != (o != 1)) return 8;
  return o;
}

u32 hashes[9];

static void run(void) {
  int i;
  bits x, y, r;
  for (i = 0; i < ROUNDS; ++i) {
    u32 k = next();
    u32 a = tiny(next(), k);
    u32 b = partner(a, k >> 3);
    u32 e;
    x.u = a;
    y.u = b;
    r.f = x.f + y.f;
    hashes[0] = fold(hashes[0], r.u);
    r.f = x.f - y.f;
    hashes[1] = fold(hashes[1], r.u);
    r.f = x.f * y.f;
    hashes[2] = fold(hashes[2], r.u);
    r.f = x.f / y.f;
    hashes[3] = fold(hashes[3], r.u);
    hashes[4] = fold(hashes[4], order(x.f, y.f, a, b));
    hashes[4] = fold(hashes[4], order(x.f, 0.0f, a, 0));
    /* integers to float: 32 and 16 bits, signed and unsigned */
    r.f = (float)(s32)b;
    hashes[5] = fold(hashes[5], r.u);
    r.f = (float)b;
    hashes[5] = fold(hashes[5], r.u);
    r.f = (float)(s16)(u16)(b >> 16);
    hashes[5] = fold(hashes[5], r.u);
    r.f = (float)(u16)b;
    hashes[5] = fold(hashes[5], r.u);
    /* float to integers, where the value fits */
    e = (a >> 23) & 0xFF;
    if (e < 127 + 31) hashes[6] = fold(hashes[6], (u32)(s32)x.f);
    if (e < 127 + 32 && !(a & 0x80000000UL)) hashes[6] = fold(hashes[6], (u32)x.f);
    if (e < 127 + 15) hashes[7] = fold(hashes[7], (u32)(s16)x.f & 0xFFFFUL);
    if (e < 127 + 16 && !(a & 0x80000000UL)) hashes[7] = fold(hashes[7], (u32)(u16)x.f);
    /* one chain through every operation */
    r.f = (x.f * 0.5f + y.f) / (1.0f + (float)(u16)i) - x.f;
    hashes[8] = fold(hashes[8], r.u);
  }
}

#ifdef __COMPILER_QCC513__
static const u32 expected[9] = {
    0x8EFF8ADDUL, 0x3E65187EUL, 0xD5879E1EUL, 0xC9015E77UL, 0x33D12C23UL,
    0x12992BFAUL, 0x1E4FA865UL, 0xB06995ADUL, 0x76A2F460UL,
};

int main(void) {
  int i;
  run();
  for (i = 0; i < 9; ++i)
    if (hashes[i] != expected[i]) return i + 1;
  return 0;
}
#else
int main(void) {
  int i;
  run();
  for (i = 0; i < 9; ++i) printf("0x%08XUL,%s", hashes[i], i == 8 ? "\n" : " ");
  return 0;
}
#endif
