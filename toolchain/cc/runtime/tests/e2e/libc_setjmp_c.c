/* model: C */
/* chips: KQ51254 */
/* setjmp and longjmp with far data: the buffer reached through its bank (the far-data forms run on chip series 2 only). */
#include "libc_setjmp.c"
