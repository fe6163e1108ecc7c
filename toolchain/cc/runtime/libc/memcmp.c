/*
 * The first differing byte decides, compared unsigned, so 0x80 ranks above 0x7f; n = 0 counts as
 * equal.
 */
#include <string.h>

int memcmp(const void *a, const void *b, size_t n) {
  const unsigned char *p = (const unsigned char *)a, *q = (const unsigned char *)b;
  for (; n; --n, ++p, ++q)
    if (*p != *q) return *p < *q ? -1 : 1;
  return 0;
}
