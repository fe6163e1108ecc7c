; DTOL: double to long, truncated toward zero.
; In: the double pushed before the call, at SP+4 after the CALLP.
; Out: the long in A, the 8 operand bytes removed. Every other
; register but RW4 and RW5 kept.
#include "dbl_entry.inc"
	DBL_TO_SCALAR dtol, DTOL, ___dbl_to_s32
