/* ccores: -zfe=r */
/* model: L */
/* chips: KQ51254 */
/* The returns in place of cg_return_in_place.c with far code and data. */
#include "cg_return_in_place.c"
