/* model: C */
/* chips: KQ51254 */
/* The far copies and frame addresses of int_far_copy.c with near code. */
#include "int_far_copy.c"
