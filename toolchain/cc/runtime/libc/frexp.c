#include <math.h>
#include "dbl_bits.h"

/* x = m * 2^e with 0.5 <= |m| < 1; zero, inf and NaN come back as they
   are with e = 0. A subnormal is first scaled by 2^54. */
double frexp(double x, int *e) {
  union _Dbl u;
  int k, bias = 0;
  u.d = x;
  k = _DBL_EXP(u);
  *e = 0;
  if (k == 0x7ff || x == 0.0) return x;
  if (k == 0) {
    union _Dbl s;
    s.w[0] = s.w[1] = s.w[2] = 0;
    s.w[3] = (unsigned int)(1023 + 54) << 4;
    u.d = x * s.d;
    k = _DBL_EXP(u);
    bias = 54;
  }
  *e = k - 1022 - bias;
  _DBL_SET_EXP(u, 1022);
  return u.d;
}
