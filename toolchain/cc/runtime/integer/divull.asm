; DIVULL: the unsigned quotient of two long longs, as LL_BINARY.
#include "llong_entry.inc"
	LL_BINARY divull, DIVULL, ___ll_divu
