/* model: L */
/* chips: KQ51254 */
/* The switch forms of int_switch.c in far code, the case tables in far
   data (series 0 reads far data with MOVPL, which the fast simulator does
   not decode). */
#include "int_switch.c"
