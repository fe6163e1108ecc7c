/* model: M */
/* Nested double calls in the medium model. */
#include "dbl_calls.c"
