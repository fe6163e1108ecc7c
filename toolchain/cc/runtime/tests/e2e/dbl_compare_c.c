/* model: C */
/* The double compares in the compact model: near code, far data. */
#include "dbl_compare.c"
