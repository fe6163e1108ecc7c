; DIVLL: the signed quotient (toward zero) of two long longs, as LL_BINARY.
#include "llong_entry.inc"
	LL_BINARY divll, DIVLL, ___ll_div
