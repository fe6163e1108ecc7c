/* model: L */
/* chips: KQ51254 */
/* The pointer program with far code and data. */
#include "rt_pointers.c"
