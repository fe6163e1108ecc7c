#include <errno.h>
#include <math.h>

/* An integral exponent of at most 64 in size is done by repeated
   squaring (exact where the products are); any other is exp(y log x),
   whose relative error grows with |y log x| (about 1e-13 for results
   near the ends of the range). A negative base takes an integral
   exponent only (else NaN and EDOM). */
double pow(double x, double y) {
  double r, ip;
  int odd = 0;
  if (y == 0.0) return 1.0;
  if (x != x || y != y) return x + y;
  if (modf(y, &ip) == 0.0 && fabs(y) <= 64.0) {
    int n = (int)fabs(y);
    double b = x;
    r = 1.0;
    while (n) {
      if (n & 1) r *= b;
      b *= b;
      n >>= 1;
    }
    return y < 0.0 ? 1.0 / r : r;
  }
  if (x == 0.0) return y > 0.0 ? 0.0 : HUGE_VAL;
  if (x < 0.0) {
    if (modf(y, &ip) != 0.0) return sqrt(-1.0); /* NaN, EDOM */
    odd = modf(ip / 2.0, &ip) != 0.0;
    x = -x;
  }
  r = exp(y * log(x));
  return odd ? -r : r;
}
