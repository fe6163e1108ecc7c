#include <errno.h>
#include <math.h>
#include "dbl_bits.h"

/* Correctly rounded: the root of the 53-bit significand, scaled to an
   even exponent, is taken bit by bit in integers (four 16-bit words, a
   remainder and a root), and rounded up when the remainder exceeds the
   root (the exact square lies above (root + 1/2)^2; a tie cannot
   happen). A negative argument gives NaN and EDOM. */

static void shift_in(unsigned int *a, unsigned int bits, int n) {
  int i;
  for (i = 3; i > 0; --i) a[i] = (unsigned int)((a[i] << n) | (a[i - 1] >> (16 - n)));
  a[0] = (unsigned int)((a[0] << n) | bits);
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

double sqrt(double x) {
  union _Dbl u;
  unsigned int m[4], rem[4], root[4], trial[4];
  int e, j, k;
  u.d = x;
  e = _DBL_EXP(u);
  if (x == 0.0 || (e == 0x7ff && (u.w[0] | u.w[1] | u.w[2] | (u.w[3] & 0x0f)))) return x;
  if (u.w[3] & 0x8000u) {
    errno = EDOM;
    u.w[0] = u.w[1] = u.w[2] = 0;
    u.w[3] = 0x7ff8u;
    return u.d;
  }
  if (e == 0x7ff) return x;
  /* x = m * 2^(e - 1075), m with its top bit at bit 52. */
  m[0] = u.w[0];
  m[1] = u.w[1];
  m[2] = u.w[2];
  m[3] = u.w[3] & 0x0fu;
  if (e == 0) {
    e = 1;
    while (!(m[3] & 0x10u)) {
      shift_in(m, 0, 1);
      --e;
    }
  } else {
    m[3] |= 0x10u;
  }
  e -= 1075;
  if (e & 1) {
    shift_in(m, 0, 1);
    --e;
  }
  /* The root of m * 2^52, two radicand bits a step from bit 105 down:
     m's bit k is the radicand's bit k + 52. */
  for (j = 0; j < 4; ++j) rem[j] = root[j] = 0;
  for (j = 52; j >= 0; --j) {
    const int hi = 2 * j + 1 - 52, lo = 2 * j - 52;
    unsigned int two = 0;
    if (hi >= 0) two |= (unsigned int)((m[hi >> 4] >> (hi & 15)) & 1u) << 1;
    if (lo >= 0) two |= (m[lo >> 4] >> (lo & 15)) & 1u;
    shift_in(rem, two, 2);
    for (k = 0; k < 4; ++k) trial[k] = root[k];
    shift_in(trial, 1, 2);
    if (not_below(rem, trial)) {
      subtract(rem, trial);
      shift_in(root, 1, 1);
    } else {
      shift_in(root, 0, 1);
    }
  }
  /* Round: up when rem > root. */
  if (!not_below(root, rem)) {
    for (j = 0; j < 4 && ++root[j] == 0; ++j) {
    }
  }
  /* root has 53 bits (54 when rounding carried); the value is
     root * 2^(e/2 - 26). */
  e = e / 2 - 26;
  if (root[3] & 0x20u) {
    root[0] = (unsigned int)((root[0] >> 1) | (root[1] << 15));
    root[1] = (unsigned int)((root[1] >> 1) | (root[2] << 15));
    root[2] = (unsigned int)((root[2] >> 1) | (root[3] << 15));
    root[3] >>= 1;
    ++e;
  }
  u.w[0] = root[0];
  u.w[1] = root[1];
  u.w[2] = root[2];
  u.w[3] = (unsigned int)((root[3] & 0x0fu) | ((unsigned int)(e + 1075) << 4));
  return u.d;
}
