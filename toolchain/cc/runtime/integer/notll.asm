; NOTLL: the bitwise complement of a long long on the stack, in its place.
#include "llong_entry.inc"
	LL_UNARY notll, NOTLL, ___ll_not
