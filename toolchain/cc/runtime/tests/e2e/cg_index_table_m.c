/* model: M */
/* chips: KQ51254 */
/* The cases of cg_index_table.c in model M. */
#include "cg_index_table.c"
