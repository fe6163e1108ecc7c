#include <math.h>
#include "dbl_bits.h"
#include "trunc_part.h"

/* The fraction keeps x's sign, also when it is zero; an infinity has
   the fraction 0 and a NaN gives NaN for both. */
double modf(double x, double *ip) {
  union _Dbl u;
  double t = _trunc_part(x);
  *ip = t;
  u.d = x;
  if (_DBL_EXP(u) == 0x7ff && (u.w[0] | u.w[1] | u.w[2] | (u.w[3] & 0x0f))) return x;
  if (_DBL_EXP(u) != 0x7ff) u.d = x - t;
  if (_DBL_EXP(u) == 0x7ff || u.d == 0.0) {
    const unsigned int sign = x < 0.0 ? 0x8000u : 0;
    u.w[0] = u.w[1] = u.w[2] = 0;
    u.w[3] = sign;
  }
  return u.d;
}
