; MULULL: the low 64 bits of the product of two unsigned long longs, as DBL_BINARY.
#include "llong_entry.inc"
	DBL_BINARY mulull, MULULL, ___ll_mul
