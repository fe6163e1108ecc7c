/*
 * Fills with the low byte of c: 0x1234 stores 0x34.
 */
#include <string.h>

void *memset(void *d, int c, size_t n) {
  unsigned char *p = (unsigned char *)d;
  while (n--) *p++ = (unsigned char)c;
  return d;
}
