; DTOUL: double to unsigned long, truncated toward zero.
; In: the double pushed before the call, at SP+4 after the CALLP.
; Out: the unsigned long in A, the 8 operand bytes removed. Every other
; register but RW4 and RW5 kept.
#include "dbl_entry.inc"
	DBL_TO_SCALAR dtoul, DTOUL, ___dbl_to_u32
