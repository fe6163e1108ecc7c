; FMULL: the product of two doubles, operands and result on the stack as
; DBL_BINARY has them.
#include "dbl_entry.inc"
	DBL_BINARY fmull, FMULL, ___dbl_mul
