/* model: C */
/* chips: KQ51254 */
/* (far data: the simulator has no core for the series-0 forms the code
   generator writes for far data on chip series 0) */
/* The double compares in the compact model: near code, far data. */
#include "dbl_compare.c"
