/* model: L */
/* chips: KQ51254 */
/* Variable arguments with far code and far data (chip series 2 only). */
#include "libc_varargs.c"
