/* model: C */
/* The first peephole stage's rewrites of opt_first_peephole.c with 32-bit
   data pointers: memcpy and strcpy become block copies there. */
#include "opt_first_peephole.c"
