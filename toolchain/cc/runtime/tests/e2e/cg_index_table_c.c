/* model: C */
/* chips: KQ51254 */
/* The cases of cg_index_table.c in model C. */
#include "cg_index_table.c"
