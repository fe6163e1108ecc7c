/*
 * Sorts an array in place: qsort builds a heap with the largest element on top, then moves the top
 * behind the shrinking heap again and again, with sift restoring the order after each swap.
 */
#include <stdlib.h>

static void swap(char *a, char *b, size_t size) {
  while (size--) {
    char t = *a;
    *a++ = *b;
    *b++ = t;
  }
}

/* Heap sort: no recursion and no extra memory. */
static void sift(char *base, size_t root, size_t n, size_t size, int (*compare)(const void *, const void *)) {
  for (;;) {
    size_t child = 2 * root + 1;
    if (child >= n) return;
    if (child + 1 < n && compare(base + child * size, base + (child + 1) * size) < 0) ++child;
    if (compare(base + root * size, base + child * size) >= 0) return;
    swap(base + root * size, base + child * size, size);
    root = child;
  }
}

void qsort(void *base, size_t n, size_t size, int (*compare)(const void *, const void *)) {
  char *b = (char *)base;
  size_t i;
  if (n < 2 || size == 0) return;
  /* Leaves are heaps already, so only parents are sifted, last one first: n = 5 gives roots 1 and
     0. */
  for (i = n / 2; i-- > 0;) sift(b, i, n, size, compare);
  for (i = n - 1; i > 0; --i) {
    swap(b, b + i * size, size);
    sift(b, 0, i, size, compare);
  }
}
