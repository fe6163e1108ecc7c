; XORLL: the bitwise exclusive or of two long longs, as LL_BINARY.
#include "llong_entry.inc"
	LL_BINARY xorll, XORLL, ___ll_xor
