/* model: C */
/* chips: KQ51254 */
/* limit: 20000000 */
/* The drawn double operations with the cores built for the C model
   (far data: chip series 2 only, as the simulator runs it). */
#include "dbl_random.c"
