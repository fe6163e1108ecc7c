; ANDLL: the bitwise and of two long longs, as DBL_BINARY.
#include "llong_entry.inc"
	DBL_BINARY andll, ANDLL, ___ll_and
