/* model: M */
/* The 16-bit helpers of int_builtin.c called far. */
#include "int_builtin.c"
