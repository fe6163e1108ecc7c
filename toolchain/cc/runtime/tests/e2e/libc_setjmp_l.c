/* model: L */
/* chips: KQ51254 */
/* setjmp and longjmp with far code and far data (the far-data forms run on chip series 2 only). */
#include "libc_setjmp.c"
