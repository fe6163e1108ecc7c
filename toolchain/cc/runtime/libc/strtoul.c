/*
 * Turns the scan of _strtox into an unsigned long; overflow gives ULONG_MAX and ERANGE.
 */
#include <errno.h>
#include <limits.h>
#include <stdlib.h>
#include "strtox.h"

unsigned long strtoul(const char *s, char **end, int base) {
  int negative, overflow;
  unsigned long v = _strtox(s, end, base, &negative, &overflow);
  if (overflow) {
    errno = ERANGE;
    return ULONG_MAX;
  }
  /* A minus wraps round without an error: "-1" gives ULONG_MAX. */
  return negative ? 0uL - v : v;
}
