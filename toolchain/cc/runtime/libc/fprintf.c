/*
 * Wraps the variable arguments in a va_list and returns what vfprintf answers.
 */
#include <stdarg.h>
#include <stdio.h>

int fprintf(FILE *stream, const char *format, ...) {
  va_list ap;
  int n;
  va_start(ap, format);
  n = vfprintf(stream, format, ap);
  va_end(ap);
  return n;
}
