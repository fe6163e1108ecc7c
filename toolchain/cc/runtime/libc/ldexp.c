#include <math.h>
#include "dbl_bits.h"

/* Multiplications by powers of two are exact until the result leaves
   the range, where the multiplication rounds it to a subnormal number,
   to zero or to infinity as it should; steps of at most 2^1000 keep
   each factor a normal number. */
static double power_of_two(int k) {
  union _Dbl u;
  u.w[0] = u.w[1] = u.w[2] = 0;
  u.w[3] = (unsigned int)(k + 1023) << 4;
  return u.d;
}

double ldexp(double x, int e) {
  if (x == 0.0) return x;
  while (e > 1000) {
    x *= power_of_two(1000);
    e -= 1000;
  }
  while (e < -1000) {
    x *= power_of_two(-1000);
    e += 1000;
  }
  return x * power_of_two(e);
}
