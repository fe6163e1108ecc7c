; ULLTOD: unsigned long long to double (rounded to nearest even), in the operand's place.
#include "llong_entry.inc"
	LL_UNARY ulltod, ULLTOD, ___ull_to_double
