/* model: C */
/* chips: KQ51254 */
/* The index temporaries of cg_index_temps.c in model C. */
#include "cg_index_temps.c"
