; DTOI: double to int, truncated toward zero.
; In: the double pushed before the call, at SP+4 after the CALLP.
; Out: the int in A, the 8 operand bytes removed. Every other
; register but RW4 and RW5 kept.
#include "dbl_entry.inc"
	DBL_TO_SCALAR dtoi, DTOI, ___dbl_to_s16
