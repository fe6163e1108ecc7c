#include <errno.h>
#include <math.h>
#include "dbl_bits.h"

/* Exact: the significands as integers of four 16-bit words, the
   remainder reduced by shift and subtract once per exponent step, then
   scaled back with ldexp (exact, the remainder being representable).
   The result has x's sign; y = 0, an infinite x or a NaN give NaN (EDOM
   for the first two). */

/* m = the significand of u with its top bit at bit 52; answers the
   exponent of its lowest bit. */
static int unpack(union _Dbl u, unsigned int *m) {
  int e = _DBL_EXP(u);
  m[0] = u.w[0];
  m[1] = u.w[1];
  m[2] = u.w[2];
  m[3] = u.w[3] & 0x0fu;
  if (e == 0) {
    e = 1;
    while (!(m[3] & 0x10u)) {
      m[3] = (unsigned int)((m[3] << 1) | (m[2] >> 15));
      m[2] = (unsigned int)((m[2] << 1) | (m[1] >> 15));
      m[1] = (unsigned int)((m[1] << 1) | (m[0] >> 15));
      m[0] = (unsigned int)(m[0] << 1);
      --e;
    }
  } else {
    m[3] |= 0x10u;
  }
  return e - 1075;
}

static int not_below(const unsigned int *a, const unsigned int *b) {
  int i;
  for (i = 3; i >= 0; --i)
    if (a[i] != b[i]) return a[i] > b[i];
  return 1;
}

static void subtract(unsigned int *a, const unsigned int *b) {
  unsigned int borrow = 0;
  int i;
  for (i = 0; i < 4; ++i) {
    unsigned long d = (unsigned long)a[i] - b[i] - borrow;
    a[i] = (unsigned int)d;
    borrow = (unsigned int)(d >> 16) & 1u;
  }
}

double fmod(double x, double y) {
  union _Dbl ux, uy;
  unsigned int mx[4], my[4];
  int ex, ey, k;
  ux.d = x;
  uy.d = y;
  if (x != x || y != y) return x + y;
  if (y == 0.0 || _DBL_EXP(ux) == 0x7ff) {
    errno = EDOM;
    return sqrt(-1.0);
  }
  if (x == 0.0 || _DBL_EXP(uy) == 0x7ff || fabs(x) < fabs(y)) return x;
  ex = unpack(ux, mx);
  ey = unpack(uy, my);
  for (k = ex - ey; k > 0; --k) {
    if (not_below(mx, my)) subtract(mx, my);
    mx[3] = (unsigned int)((mx[3] << 1) | (mx[2] >> 15));
    mx[2] = (unsigned int)((mx[2] << 1) | (mx[1] >> 15));
    mx[1] = (unsigned int)((mx[1] << 1) | (mx[0] >> 15));
    mx[0] = (unsigned int)(mx[0] << 1);
  }
  if (not_below(mx, my)) subtract(mx, my);
  if (!(mx[0] | mx[1] | mx[2] | mx[3])) {
    ux.w[0] = ux.w[1] = ux.w[2] = 0;
    ux.w[3] &= 0x8000u;
    return ux.d;
  }
  /* mx < 2^53: as a double of exponent 0 (its top bit placed at 52),
     then scaled. */
  k = 0;
  while (!(mx[3] & 0x10u)) {
    mx[3] = (unsigned int)((mx[3] << 1) | (mx[2] >> 15));
    mx[2] = (unsigned int)((mx[2] << 1) | (mx[1] >> 15));
    mx[1] = (unsigned int)((mx[1] << 1) | (mx[0] >> 15));
    mx[0] = (unsigned int)(mx[0] << 1);
    ++k;
  }
  uy.w[0] = mx[0];
  uy.w[1] = mx[1];
  uy.w[2] = mx[2];
  uy.w[3] = (unsigned int)((mx[3] & 0x0fu) | (1075u << 4) | (ux.w[3] & 0x8000u));
  return ldexp(uy.d, ey - k);
}
