; FDIVL: the quotient of two doubles, the first divided by the second,
; operands and result on the stack as DBL_BINARY has them.
#include "dbl_entry.inc"
	DBL_BINARY fdivl, FDIVL, ___dbl_div
