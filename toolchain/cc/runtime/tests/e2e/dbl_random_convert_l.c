/* model: L */
/* chips: KQ51254 */
/* The drawn conversions with the cores built for the large model. */
#include "dbl_random_convert.c"
