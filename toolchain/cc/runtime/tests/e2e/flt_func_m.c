/* model: M */
/* flt_func.c in the medium model: far code, the function pointer far. */
#include "flt_func.c"
