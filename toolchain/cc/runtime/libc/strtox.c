#include <limits.h>
#include "strtox.h"

static int digit_value(int c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

/* Leading white space, a sign, for base 16 (or 0) an optional 0x, for
   base 0 the base from the prefix. Without any digit nothing is read
   and *end is s. A base outside 0 and 2-36 reads nothing either. The
   magnitude is answered; *overflow when it passes ULONG_MAX. */
unsigned long _strtox(const char *s, char **end, int base, int *negative, int *overflow) {
  const char *p = s;
  unsigned long v = 0;
  int any = 0;
  *negative = 0;
  *overflow = 0;
  if (base < 0 || base == 1 || base > 36) {
    if (end) *end = (char *)s;
    return 0;
  }
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  if (*p == '+' || *p == '-') *negative = *p++ == '-';
  if ((base == 0 || base == 16) && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && digit_value(p[2]) < 16) {
    p += 2;
    base = 16;
  } else if (base == 0) {
    base = p[0] == '0' ? 8 : 10;
  }
  for (;; ++p) {
    int d = digit_value(*p);
    if (d >= base) break;
    any = 1;
    if (v > (ULONG_MAX - (unsigned long)d) / (unsigned int)base) *overflow = 1;
    else v = v * (unsigned int)base + (unsigned int)d;
  }
  if (end) *end = (char *)(any ? p : s);
  return any ? v : 0;
}
