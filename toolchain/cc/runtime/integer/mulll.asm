; MULLL: the low 64 bits of the product of two long longs, as DBL_BINARY.
#include "llong_entry.inc"
	DBL_BINARY mulll, MULLL, ___ll_mul
