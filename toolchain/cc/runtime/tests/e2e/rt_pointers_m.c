/* model: M */
/* chips: KQ51254 */
/* The pointer program with far code. */
#include "rt_pointers.c"
