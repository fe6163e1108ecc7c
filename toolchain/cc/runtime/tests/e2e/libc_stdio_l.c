/* model: L */
/* chips: KQ51254 */
/* The console streams with far code and far data (chip series 2 only). */
#include "libc_stdio.c"
