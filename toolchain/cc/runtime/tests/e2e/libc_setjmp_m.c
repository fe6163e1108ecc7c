/* model: M */
/* setjmp and longjmp with far code: RETP and the arguments 6 bytes up. */
#include "libc_setjmp.c"
