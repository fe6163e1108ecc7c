/* model: M */
/* The near-data program with far code (CALLP and RETP everywhere). */
#include "rt_data.c"
