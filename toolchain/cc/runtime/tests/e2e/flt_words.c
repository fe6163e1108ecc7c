/* chips: KQ51254 */
/* Every 16-bit integer, signed and unsigned, to float and back: each
   comes back as it was, and the floats' bits fold into hashes that the
   host's conversions give too (build this file with the host's gcc,
   without the target compiler's macro, and it prints them). Exit 0, 1
   or 2 for a value that did not come back, 3 or 4 for a hash. The
   hash's constant shifts keep it to chip series 2 (see flt_random.c). */

#ifdef __COMPILER_QCC513__
typedef unsigned long u32;
typedef int s16;
typedef unsigned int u16;
#else
#include <stdio.h>
typedef unsigned int u32;
typedef short s16;
typedef unsigned short u16;
#endif

typedef union {
  u32 u;
  float f;
} bits;

static u32 fold(u32 h, u32 r) { return ((h << 5) | (h >> 27)) ^ r; }

u32 signed_hash, unsigned_hash;

static int run(void) {
  u16 w = 0;
  bits b;
  do {
    s16 i = (s16)w;
    b.f = (float)i;
    signed_hash = fold(signed_hash, b.u);
    if ((s16)b.f != i) return 1;
    b.f = (float)w;
    unsigned_hash = fold(unsigned_hash, b.u);
    if ((u16)b.f != w) return 2;
    ++w;
  } while (w != 0);
  return 0;
}

#ifdef __COMPILER_QCC513__
int main(void) {
  int r = run();
  if (r) return r;
  if (signed_hash != 0xB31594B3UL) return 3;
  if (unsigned_hash != 0x50E87A5BUL) return 4;
  return 0;
}
#else
int main(void) {
  int r = run();
  printf("%d 0x%08XUL 0x%08XUL\n", r, signed_hash, unsigned_hash);
  return r;
}
#endif
