#include <stdlib.h>
#include "malloc.h"

/* First fit over the free list; the heap is one free block at first. */
static unsigned int heap[_HEAP_SIZE / 2];
struct _Block *_heap_free;
static char ready;

void *malloc(size_t n) {
  struct _Block **link, *b;
  unsigned int need;
  if (!ready) {
    ready = 1;
    _heap_free = (struct _Block *)heap;
    _heap_free->size = sizeof heap;
    _heap_free->next = 0;
  }
  if (n == 0 || n > sizeof heap) return 0;
  need = ((n + 1u) & ~1u) + _HEADER;
  for (link = &_heap_free; (b = *link) != 0; link = &b->next) {
    if (b->size < need) continue;
    if (b->size - need >= _HEADER + 2u) {
      /* The tail stays free. */
      struct _Block *rest = (struct _Block *)((char *)b + need);
      rest->size = b->size - need;
      rest->next = b->next;
      b->size = need;
      *link = rest;
    } else {
      *link = b->next;
    }
    b->next = 0;
    return (char *)b + _HEADER;
  }
  return 0;
}
