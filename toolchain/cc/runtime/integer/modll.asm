; MODLL: the signed remainder (the dividend's sign) of two long longs, as LL_BINARY.
#include "llong_entry.inc"
	LL_BINARY modll, MODLL, ___ll_mod
