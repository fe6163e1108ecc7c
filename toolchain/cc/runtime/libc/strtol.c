/*
 * Turns the magnitude and sign from _strtox into a long, clamped to LONG_MIN or LONG_MAX with
 * ERANGE.
 */
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include "strtox.h"

long strtol(const char *s, char **end, int base) {
  int negative, overflow;
  unsigned long v = _strtox(s, end, base, &negative, &overflow);
  /* The negative side reaches one further: with a 32-bit long, 2147483648 fits only after a minus. */
  const unsigned long limit = negative ? (unsigned long)LONG_MAX + 1uL : (unsigned long)LONG_MAX;
  if (overflow || v > limit) {
    errno = ERANGE;
    return negative ? LONG_MIN : LONG_MAX;
  }
  return negative ? (long)(0uL - v) : (long)v;
}
