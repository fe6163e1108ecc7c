/* model: L */
/* chips: KQ51254 */
/* The 16-bit helpers of int_builtin.c called far, their tables in far
   data (series 0 reads far data with MOVPL, which the fast simulator does
   not decode). */
#include "int_builtin.c"
