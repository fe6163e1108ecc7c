/*
 * Copies upwards byte by byte; areas that overlap need memmove instead.
 */
#include <string.h>

void *memcpy(void *d, const void *s, size_t n) {
  char *p = (char *)d;
  const char *q = (const char *)s;
  while (n--) *p++ = *q++;
  return d;
}
