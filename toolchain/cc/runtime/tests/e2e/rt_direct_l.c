/* model: L */
/* chips: KQ51254 */
/* The direct-page program with far code and data. */
#include "rt_direct.c"
