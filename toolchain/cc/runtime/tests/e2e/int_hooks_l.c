/* model: L */
/* chips: KQ51254 */
/* The routines of int_hooks.c with far code and far data (series 0 reads
   far data with MOVPL, which the fast simulator does not decode). */
#include "int_hooks.c"
