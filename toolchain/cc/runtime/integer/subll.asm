; SUBLL: the difference of two long longs (first minus second), as LL_BINARY.
#include "llong_entry.inc"
	LL_BINARY subll, SUBLL, ___ll_sub
