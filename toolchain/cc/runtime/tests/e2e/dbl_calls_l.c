/* model: L */
/* chips: KQ51254 */
/* Nested double calls in the large model (far data: chip series 2 only,
   as the simulator runs it). */
#include "dbl_calls.c"
