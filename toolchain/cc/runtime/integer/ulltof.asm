; ULLTOF: unsigned long long to float (rounded to nearest even) in A, the operand's 8 bytes removed.
#include "llong_entry.inc"
	DBL_TO_SCALAR ulltof, ULLTOF, ___ull_to_float
