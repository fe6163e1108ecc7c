/* model: L */
/* The known library calls with far data and far code: the block copy between
   32-bit addresses. */
#include "opt_known_library.c"
