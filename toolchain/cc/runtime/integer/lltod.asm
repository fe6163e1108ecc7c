; LLTOD: long long to double (rounded to nearest even), in the operand's place.
#include "llong_entry.inc"
	LL_UNARY lltod, LLTOD, ___ll_to_double
