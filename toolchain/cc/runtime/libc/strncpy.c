#include <string.h>

/* The rest of the n bytes is filled with NULs. */
char *strncpy(char *d, const char *s, size_t n) {
  char *p = d;
  for (; n && *s; --n) *p++ = *s++;
  for (; n; --n) *p++ = 0;
  return d;
}
