/*
 * Wraps the variable arguments in a va_list and leaves the work to vsnprintf.
 */
#include <stdarg.h>
#include <stdio.h>

int snprintf(char *s, size_t size, const char *format, ...) {
  va_list ap;
  int n;
  va_start(ap, format);
  n = vsnprintf(s, size, format, ap);
  va_end(ap);
  return n;
}
