/* model: L */
/* ccores: -zfe=Llonglong */
/* The long long statements in the large model, where the optimiser keeps
   a long long variable in a temporary of its own. */
#include "ll_statements.c"
