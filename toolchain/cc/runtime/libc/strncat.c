/*
 * Appends at most n bytes and always a NUL, so up to n + 1 bytes are written.
 */
#include <string.h>

char *strncat(char *d, const char *s, size_t n) {
  char *p = d;
  while (*p) ++p;
  for (; n && *s; --n) *p++ = *s++;
  *p = 0;
  return d;
}
