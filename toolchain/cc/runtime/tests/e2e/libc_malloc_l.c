/* model: L */
/* chips: KQ51254 */
/* The heap in far data, its blocks reached by far pointers (chip series 2 only). */
#include "libc_malloc.c"
