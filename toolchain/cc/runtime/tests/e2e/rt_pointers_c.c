/* model: C */
/* chips: KQ51254 */
/* The pointer program with far data. */
#include "rt_pointers.c"
