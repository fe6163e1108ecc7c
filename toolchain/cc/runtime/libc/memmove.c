/*
 * Chooses the direction so that overlapping source bytes are read before they are overwritten:
 * upwards when d lies below s, from the end when above.
 */
#include <string.h>

void *memmove(void *d, const void *s, size_t n) {
  char *p = (char *)d;
  const char *q = (const char *)s;
  if (p < q) {
    while (n--) *p++ = *q++;
  } else if (p > q) {
    p += n;
    q += n;
    while (n--) *--p = *--q;
  }
  return d;
}
