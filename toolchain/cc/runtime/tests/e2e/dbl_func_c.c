/* model: C */
/* chips: KQ51254 */
/* (far data: the simulator has no core for the series-0 forms the code
   generator writes for far data on chip series 0) */
/* Doubles through functions in the C model: far code or far data move
 * the frames, the argument offsets and the addresses of the result. */
#include "dbl_func.c"
