; MULULL: the low 64 bits of the product of two unsigned long longs, as LL_BINARY.
#include "llong_entry.inc"
	LL_BINARY mulull, MULULL, ___ll_mul
