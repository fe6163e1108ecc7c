; ADDLL: the sum of two long longs, operands and result on the stack as LL_BINARY has them.
#include "llong_entry.inc"
	LL_BINARY addll, ADDLL, ___ll_add
