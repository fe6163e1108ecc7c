/* model: L */
/* chips: KQ51254 */
/* The pseudo-random run of flt_random.c on the large model's library. */
#include "flt_random.c"
