/* model: L */
/* Doubles through functions in the L model: far code or far data move
 * the frames, the argument offsets and the addresses of the result. */
#include "dbl_func.c"
