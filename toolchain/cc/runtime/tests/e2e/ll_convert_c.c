/* model: C */
/* ccores: -zfe=Llonglong */
/* limit: 60000000 */
/* The 64-bit long long conversions in the compact model: far data. */
#include "ll_convert.c"
