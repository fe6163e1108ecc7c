#include <stdlib.h>
#include "malloc.h"

/* The block goes back into the address-ordered list and merges with
   free neighbours on either side. */
void free(void *p) {
  struct _Block *b, *prev = 0, *next;
  if (!p) return;
  b = (struct _Block *)((char *)p - _HEADER);
  for (next = _heap_free; next && next < b; next = next->next) prev = next;
  if (next && (char *)b + b->size == (char *)next) {
    b->size += next->size;
    b->next = next->next;
  } else {
    b->next = next;
  }
  if (prev && (char *)prev + prev->size == (char *)b) {
    prev->size += b->size;
    prev->next = b->next;
  } else if (prev) {
    prev->next = b;
  } else {
    _heap_free = b;
  }
}
