/* chips: KQ51254 */
/* model: M */
/* The index temporaries of cg_index_temps.c in model M. */
#include "cg_index_temps.c"
