/* model: M */
/* The double conversions in the medium model: far code, near data. */
#include "dbl_convert.c"
