/* model: L */
/* ccores: -zfe=Llonglong */
/* limit: 60000000 */
/* The 64-bit long long arithmetic in the large model: far code and far
   data, the operands reached through far pointers. */
#include "ll_arith.c"
