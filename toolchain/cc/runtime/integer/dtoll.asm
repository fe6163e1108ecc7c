; DTOLL: double to long long, truncated toward zero, in the operand's place.
#include "llong_entry.inc"
	LL_UNARY dtoll, DTOLL, ___ll_from_double
