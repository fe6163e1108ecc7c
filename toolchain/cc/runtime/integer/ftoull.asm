; FTOULL: float in A to unsigned long long, left on the stack for the caller to pop.
#include "llong_entry.inc"
	DBL_FROM_A ftoull, FTOULL, ___ull_from_float, 32
