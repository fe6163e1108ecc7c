/*
 * Truncates, then steps down by one for a negative value with a fraction: -2.5 gives -2, then -3.
 */
#include <math.h>
#include "trunc_part.h"

double floor(double x) {
  double t = _trunc_part(x);
  if (x < 0.0 && t != x) t -= 1.0;
  return t;
}
