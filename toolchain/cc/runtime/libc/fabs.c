/*
 * Clears the sign bit in the top word, so -0.0 becomes 0.0 without any comparison.
 */
#include <math.h>
#include "dbl_bits.h"

double fabs(double x) {
  union _Dbl u;
  u.d = x;
  u.w[3] &= 0x7fffu;
  return u.d;
}
