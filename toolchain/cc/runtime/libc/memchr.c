/*
 * Compares as unsigned char, so c = -1 finds the byte 0xff.
 */
#include <string.h>

void *memchr(const void *s, int c, size_t n) {
  const unsigned char *p = (const unsigned char *)s;
  for (; n; --n, ++p)
    if (*p == (unsigned char)c) return (void *)p;
  return 0;
}
