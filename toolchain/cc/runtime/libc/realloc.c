/*
 * Resizes a heap block in place when its room suffices, otherwise moves the contents to a new
 * block.
 */
#include <stdlib.h>
#include <string.h>
#include "malloc.h"

void *realloc(void *p, size_t n) {
  struct _Block *b;
  unsigned int have;
  void *q;
  if (!p) return malloc(n);
  if (n == 0) {
    free(p);
    return 0;
  }
  b = (struct _Block *)((char *)p - _HEADER);
  have = b->size - _HEADER;
  if (n <= have) return p;
  q = malloc(n);
  /* On failure the old block stays allocated and keeps its contents. */
  if (!q) return 0;
  memcpy(q, p, have);
  free(p);
  return q;
}
