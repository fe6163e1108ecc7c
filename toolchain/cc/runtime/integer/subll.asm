; SUBLL: the difference of two long longs (first minus second), as DBL_BINARY.
#include "llong_entry.inc"
	DBL_BINARY subll, SUBLL, ___ll_sub
