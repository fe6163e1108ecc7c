/*
 * Writes up to the terminator, adds no newline and stops at the first EOF.
 */
#include <stdio.h>

int fputs(const char *s, FILE *stream) {
  while (*s)
    if (fputc((unsigned char)*s++, stream) == EOF) return EOF;
  return 0;
}
