; MODULL: the unsigned remainder of two long longs, as DBL_BINARY.
#include "llong_entry.inc"
	DBL_BINARY modull, MODULL, ___ll_modu
