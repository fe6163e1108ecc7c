/* model: M */
/* Variable arguments with far code: the first unnamed argument lies 6 bytes above the frame. */
#include "libc_varargs.c"
