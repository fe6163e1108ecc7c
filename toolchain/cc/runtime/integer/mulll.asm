; MULLL: the low 64 bits of the product of two long longs, as LL_BINARY.
#include "llong_entry.inc"
	LL_BINARY mulll, MULLL, ___ll_mul
