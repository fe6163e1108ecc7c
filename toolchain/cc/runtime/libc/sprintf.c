/*
 * Formats through vsnprintf with a fixed bound of 65535, as the caller gives no size.
 */
#include <stdarg.h>
#include <stdio.h>

int sprintf(char *s, const char *format, ...) {
  va_list ap;
  int n;
  va_start(ap, format);
  n = vsnprintf(s, 65535u, format, ap);
  va_end(ap);
  return n;
}
