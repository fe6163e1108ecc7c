/* model: L */
/* chips: KQ51254 */
/* (far data: the simulator has no core for the series-0 forms the code
   generator writes for far data on chip series 0) */
/* The double arithmetic in the large model: far code and far data. */
#include "dbl_arith.c"
