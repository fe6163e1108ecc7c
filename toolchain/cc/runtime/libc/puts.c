/*
 * Writes the string, then a newline; EOF from either write is passed on, otherwise 0.
 */
#include <stdio.h>

int puts(const char *s) {
  if (fputs(s, stdout) == EOF) return EOF;
  return fputc('\n', stdout) == EOF ? EOF : 0;
}
