/* model: C */
/* chips: KQ51254 */
/* Variable arguments with far data: 4-byte pointers among the arguments (chip series 2 only). */
#include "libc_varargs.c"
