/* model: M */
/* Doubles through functions in the M model: far code or far data move
 * the frames, the argument offsets and the addresses of the result. */
#include "dbl_func.c"
