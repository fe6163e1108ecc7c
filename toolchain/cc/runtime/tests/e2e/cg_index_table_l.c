/* model: L */
/* chips: KQ51254 */
/* The cases of cg_index_table.c in model L. */
#include "cg_index_table.c"
