/* model: M */
/* The recursion of int_recursion.c with far calls: 4-byte return
   addresses in every frame. */
#include "int_recursion.c"
