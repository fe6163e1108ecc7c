#include "dbl_bits.h"
#include "trunc_part.h"

double _trunc_part(double x) {
  union _Dbl u;
  int e, drop, i;
  u.d = x;
  e = _DBL_EXP(u) - 1023;
  if (e >= 52) return x; /* an integer already, or inf or nan */
  if (e < 0) {
    /* |x| < 1: a zero of x's sign. */
    u.w[0] = u.w[1] = u.w[2] = 0;
    u.w[3] &= 0x8000u;
    return u.d;
  }
  drop = 52 - e; /* fraction bits below the point */
  for (i = 0; i < 4 && drop > 0; ++i) {
    if (drop >= 16) {
      u.w[i] = 0;
      drop -= 16;
    } else {
      u.w[i] &= (unsigned int)(0xffffu << drop);
      drop = 0;
    }
  }
  return u.d;
}
