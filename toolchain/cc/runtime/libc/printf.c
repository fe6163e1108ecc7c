/*
 * Passes its arguments to vfprintf with stdout as the stream and returns the result.
 */
#include <stdarg.h>
#include <stdio.h>

int printf(const char *format, ...) {
  va_list ap;
  int n;
  va_start(ap, format);
  n = vfprintf(stdout, format, ap);
  va_end(ap);
  return n;
}
