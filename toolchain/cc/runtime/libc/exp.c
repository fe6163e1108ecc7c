#include <errno.h>
#include <math.h>

/* x = k ln2 + r with |r| <= ln2/2, ln2 in two parts so that k ln2 is
   exact; exp(r) = 1 + 2r / (R(r^2) - r) by the rational form, R a
   polynomial fit of r (e^r + 1) / (e^r - 1) on that interval; the
   result is scaled by 2^k with ldexp. Overflow gives HUGE_VAL and
   ERANGE; underflow goes to subnormal numbers and 0. */
static const double ln2_hi = 6.93147180369123816490e-01, ln2_lo = 1.90821492927058770002e-10,
                    inv_ln2 = 1.44269504088896338700e+00;
static const double p1 = 1.66666666666666019037e-01, p2 = -2.77777777770155933842e-03,
                    p3 = 6.61375632143793436117e-05, p4 = -1.65339022054652515390e-06,
                    p5 = 4.13813679705723846039e-08;

double exp(double x) {
  double hi, lo, r, r2, c, y;
  int k;
  if (x != x) return x;
  if (x > 709.782712893383973096) {
    errno = ERANGE;
    return HUGE_VAL;
  }
  if (x < -745.13321910194110842) return 0.0;
  if (x < 0.0)
    k = (int)(x * inv_ln2 - 0.5);
  else
    k = (int)(x * inv_ln2 + 0.5);
  hi = x - k * ln2_hi;
  lo = k * ln2_lo;
  r = hi - lo;
  r2 = r * r;
  c = r - r2 * (p1 + r2 * (p2 + r2 * (p3 + r2 * (p4 + r2 * p5))));
  y = 1.0 - ((lo - (r * c) / (2.0 - c)) - hi);
  return ldexp(y, k);
}
