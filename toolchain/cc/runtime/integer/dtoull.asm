; DTOULL: double to unsigned long long, truncated toward zero, in the operand's place.
#include "llong_entry.inc"
	LL_UNARY dtoull, DTOULL, ___ull_from_double
