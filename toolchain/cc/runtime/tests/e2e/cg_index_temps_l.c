/* model: L */
/* chips: KQ51254 */
/* The index temporaries of cg_index_temps.c in model L. */
#include "cg_index_temps.c"
