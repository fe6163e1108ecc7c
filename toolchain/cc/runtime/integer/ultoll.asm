; ULTOLL: unsigned long in A to unsigned long long, left on the stack for the caller to pop.
#include "llong_entry.inc"
	DBL_FROM_A ultoll, ULTOLL, ___ll_from_u32, 32
