/*
 * Halves a range sorted in compare's order until an element matches or none is left; the key is
 * always compare's first argument.
 */
#include <stdlib.h>

void *bsearch(const void *key, const void *base, size_t n, size_t size, int (*compare)(const void *, const void *)) {
  const char *b = (const char *)base;
  while (n > 0) {
    const char *mid = b + (n / 2) * size;
    int c = compare(key, mid);
    if (c == 0) return (void *)mid;
    /* With n = 5 and mid at 2, the upper part keeps 5 - 2 - 1 = 2 elements. */
    if (c > 0) {
      b = mid + size;
      n = n - n / 2 - 1;
    } else {
      n /= 2;
    }
  }
  return 0;
}
