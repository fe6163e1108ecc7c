; LLTOL: long long to long: the low 32 bits in A, the operand's 8 bytes removed.
#include "llong_entry.inc"
	DBL_TO_SCALAR lltol, LLTOL, ___ll_to_u32
