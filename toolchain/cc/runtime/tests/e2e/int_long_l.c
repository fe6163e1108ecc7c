/* model: L */
/* chips: KQ51254 */
/* The 32-bit table of int_long.c from far data with far code (series 0
   reads far data with MOVPL, which the fast simulator does not decode). */
#include "int_long.c"
