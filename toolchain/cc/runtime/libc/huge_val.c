/*
 * Builds positive infinity from its bits: the exponent all ones, the fraction zero.
 */
#include <math.h>
#include "dbl_bits.h"

double __huge_val(void) {
  union _Dbl u;
  u.w[0] = u.w[1] = u.w[2] = 0;
  u.w[3] = 0x7ff0u;
  return u.d;
}
