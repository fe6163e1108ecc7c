#include <errno.h>
#include <math.h>

/* x = 2^k (1 + f) with sqrt(2)/2 < 1 + f < sqrt(2); with s = f / (2 + f),
   log(1 + f) = f - s (f - R(s^2)) - f^2/2 rearranged as below, R a
   polynomial fit; k ln2 is added in two parts. log(0) is -HUGE_VAL
   (ERANGE), a negative argument NaN (EDOM). */
static const double ln2_hi = 6.93147180369123816490e-01, ln2_lo = 1.90821492927058770002e-10;
static const double lg1 = 6.666666666666735130e-01, lg2 = 3.999999999940941908e-01,
                    lg3 = 2.857142874366239149e-01, lg4 = 2.222219843214978396e-01,
                    lg5 = 1.818357216161805012e-01, lg6 = 1.531383769920937332e-01,
                    lg7 = 1.479819860511658591e-01;

double log(double x) {
  double m, f, s, z, w, r, hfsq, dk;
  int k;
  if (x != x) return x;
  if (x == 0.0) {
    errno = ERANGE;
    return -HUGE_VAL;
  }
  if (x < 0.0) return sqrt(-1.0); /* NaN, EDOM */
  if (x > 1.7976931348623157e+308) return x;
  m = frexp(x, &k); /* x = m 2^k, 0.5 <= m < 1 */
  if (m < 0.70710678118654752440) {
    m *= 2.0;
    --k;
  }
  f = m - 1.0;
  dk = k;
  s = f / (2.0 + f);
  z = s * s;
  w = z * z;
  r = z * (lg1 + w * (lg3 + w * (lg5 + w * lg7))) + w * (lg2 + w * (lg4 + w * lg6));
  hfsq = 0.5 * f * f;
  return dk * ln2_hi - ((hfsq - (s * (hfsq + r) + dk * ln2_lo)) - f);
}
