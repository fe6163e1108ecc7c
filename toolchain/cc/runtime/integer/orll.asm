; ORLL: the bitwise or of two long longs, as LL_BINARY.
#include "llong_entry.inc"
	LL_BINARY orll, ORLL, ___ll_or
