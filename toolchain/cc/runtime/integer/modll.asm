; MODLL: the signed remainder (the dividend's sign) of two long longs, as DBL_BINARY.
#include "llong_entry.inc"
	DBL_BINARY modll, MODLL, ___ll_mod
