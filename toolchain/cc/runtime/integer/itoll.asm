; ITOLL: int in A to a long long, left on the stack for the caller to pop.
#include "llong_entry.inc"
	DBL_FROM_A itoll, ITOLL, ___ll_from_s16, 16
