/*
 * Takes memory from malloc and zeroes it.
 */
#include <stdlib.h>
#include <string.h>

void *calloc(size_t n, size_t size) {
  unsigned long total = (unsigned long)n * size;
  void *p;
  /* The product is formed in 32 bits, so 300 * 300 = 90000 is refused instead of wrapping to
     24464. */
  if (total > 65535uL) return 0;
  p = malloc((size_t)total);
  if (p) memset(p, 0, (size_t)total);
  return p;
}
