; DIVULL: the unsigned quotient of two long longs, as DBL_BINARY.
#include "llong_entry.inc"
	DBL_BINARY divull, DIVULL, ___ll_divu
