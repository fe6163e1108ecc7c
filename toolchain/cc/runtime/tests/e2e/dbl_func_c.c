/* model: C */
/* Doubles through functions in the C model: far code or far data move
 * the frames, the argument offsets and the addresses of the result. */
#include "dbl_func.c"
