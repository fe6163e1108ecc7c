; ORLL: the bitwise or of two long longs, as DBL_BINARY.
#include "llong_entry.inc"
	DBL_BINARY orll, ORLL, ___ll_or
