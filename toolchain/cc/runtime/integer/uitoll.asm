; UITOLL: unsigned int in A to unsigned long long, left on the stack for the caller to pop.
#include "llong_entry.inc"
	DBL_FROM_A uitoll, UITOLL, ___ll_from_u16, 16
