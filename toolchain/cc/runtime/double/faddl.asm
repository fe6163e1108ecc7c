; FADDL: the sum of two doubles (a difference comes with its second
; operand negated), operands and result on the stack as DBL_BINARY has
; them.
#include "dbl_entry.inc"
	DBL_BINARY faddl, FADDL, ___dbl_add
