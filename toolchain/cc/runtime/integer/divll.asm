; DIVLL: the signed quotient (toward zero) of two long longs, as DBL_BINARY.
#include "llong_entry.inc"
	DBL_BINARY divll, DIVLL, ___ll_div
