/* model: L */
/* The double arithmetic in the large model: far code and far data. */
#include "dbl_arith.c"
