; ADDLL: the sum of two long longs, operands and result on the stack as DBL_BINARY has them.
#include "llong_entry.inc"
	DBL_BINARY addll, ADDLL, ___ll_add
