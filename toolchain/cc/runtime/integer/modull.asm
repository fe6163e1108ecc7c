; MODULL: the unsigned remainder of two long longs, as LL_BINARY.
#include "llong_entry.inc"
	LL_BINARY modull, MODULL, ___ll_modu
