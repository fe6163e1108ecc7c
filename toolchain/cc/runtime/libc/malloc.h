/* The heap shared by malloc, free and realloc. */
#ifndef _LIBC_MALLOC_H
#define _LIBC_MALLOC_H

/* A block: its size in bytes with this header; a free block also links
   to the next free block, in address order. */
struct _Block {
  unsigned int size;
  struct _Block *next;
};

#define _HEAP_SIZE 4096
#define _HEADER sizeof(struct _Block)

extern struct _Block *_heap_free;

#endif
