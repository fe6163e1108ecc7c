/* model: M */
/* limit: 20000000 */
/* The drawn double operations with the cores built for the medium model. */
#include "dbl_random.c"
