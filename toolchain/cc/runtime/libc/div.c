/*
 * Returns quotient and remainder in one structure; d must not be 0.
 */
#include <stdlib.h>

div_t div(int n, int d) {
  div_t r;
  r.quot = n / d;
  r.rem = n % d;
  return r;
}
