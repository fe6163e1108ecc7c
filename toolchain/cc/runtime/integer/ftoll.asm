; FTOLL: float in A to a long long, left on the stack for the caller to pop.
#include "llong_entry.inc"
	DBL_FROM_A ftoll, FTOLL, ___ll_from_float, 32
