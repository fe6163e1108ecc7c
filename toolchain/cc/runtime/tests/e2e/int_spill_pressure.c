/* Values that outnumber the registers: the allocator spills them, and
   the spill clean-up removes the stores and reloads it can (a value still
   in its register, a reload that only the next instruction reads, a store
   fed by a move). Unsigned, so every product wraps as C says; the
   expected output was worked out on the host from the C rules. */
#include <stdio.h>

unsigned long la = 3, lb = -5L, lc = 70000, ld = 11, le = -123456L;
unsigned ia = 7, ib = -3, ic = 100, id = 55, ie = -1000;

unsigned long fl(void) {
  return (la + lb) * (lc + ld) + (le + la) * ((lb + lc) * (ld + le)) + ((la + lc) * (lb + ld)) * (le + lb);
}

unsigned fi(unsigned p, unsigned q) {
  return (ia + ib) * (ic + id) + (ie + p) * ((ib + ic) * (id + q)) + ((ia + ic) * (ib + id)) * (ie + ib) -
         ((p + q) * (ia - ie)) * ((ic ^ id) + (ib | q));
}

unsigned long fm(unsigned long x, unsigned y) {
  unsigned long a = (x + la) * (x - lb) + (lc ^ x) * (ld | y);
  unsigned long b = (a + x) * (a - le) + ((a ^ lc) + y) * (x + y);
  return (a * b + (b - a) * (x + lc)) ^ ((a + b) * (y - ib));
}

int main(void) {
  printf("%lu\n", fl());
  printf("%u\n", fi(9, -4));
  printf("%lu\n", fm(123456L, 77));
  printf("%lu\n", fm(-9L, -300));
  return 0;
}
