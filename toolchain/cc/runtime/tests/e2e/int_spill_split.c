/* ccores: -zbe=be4=29 */
/* Values computed before a call and read after it, each stored to a
   spill slot after its definition and read back after the call; the
   spill clean-up keeps a value in its callee-saved register, lets an
   instruction read the slot itself, and stores from A. Unsigned, so
   every product wraps as C says; the expected output was worked out on
   the host from the C rules. */
#include <stdio.h>

unsigned g = 5;
unsigned arr[6] = {1, 2, 3, 4, 5, 6};
unsigned long lg = 100000L;

unsigned k(unsigned x) { return x * 3 - 1; }
unsigned long kl(unsigned long x) { return x * 7 + 3; }

unsigned before_call(unsigned a, unsigned b) { return (a + b) + k(a); }
unsigned twice(unsigned *p, unsigned a, unsigned b) { p[a + b] += k(b); return g++ + a; }
unsigned long mix(unsigned long x, unsigned y) {
  unsigned long t = x * y;
  unsigned u = y + 7;
  return t + k(u) + u * k(y) + x + kl(t - u) * (u ^ y);
}

int main(void) {
  unsigned r1, r2;
  printf("%u\n", before_call(40, -2));
  r1 = twice(arr, 1, 2);
  r2 = twice(arr, 0, 1);
  printf("%u %u %u %u %u\n", r1, r2, arr[1], arr[3], g);
  printf("%lu\n", mix(lg, 13));
  printf("%lu\n", mix(-77L, -300));
  return 0;
}
