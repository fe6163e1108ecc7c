/*
 * Does for long what div does for int; d must not be 0.
 */
#include <stdlib.h>

ldiv_t ldiv(long n, long d) {
  ldiv_t r;
  r.quot = n / d;
  r.rem = n % d;
  return r;
}
