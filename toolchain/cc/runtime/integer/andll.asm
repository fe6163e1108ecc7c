; ANDLL: the bitwise and of two long longs, as LL_BINARY.
#include "llong_entry.inc"
	LL_BINARY andll, ANDLL, ___ll_and
