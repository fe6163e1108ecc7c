/* The heap shared by malloc, free and realloc. */
#ifndef _LIBC_MALLOC_H
#define _LIBC_MALLOC_H

/* A block: its size in bytes with this header; a free block also links
   to the next free block, in address order. */
struct _Block {
  unsigned int size;
  struct _Block *next;
};

/* Room for the torture programs that size their blocks by an 8 KB stack
   (two 4 KB arrays); model S's near RAM holds it beside the stack. */
#define _HEAP_SIZE 12288
#define _HEADER sizeof(struct _Block)

extern struct _Block *_heap_free;

#endif
