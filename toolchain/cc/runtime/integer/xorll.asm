; XORLL: the bitwise exclusive or of two long longs, as DBL_BINARY.
#include "llong_entry.inc"
	DBL_BINARY xorll, XORLL, ___ll_xor
