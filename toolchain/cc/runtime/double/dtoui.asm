; DTOUI: double to unsigned int, truncated toward zero.
; In: the double pushed before the call, at SP+4 after the CALLP.
; Out: the unsigned int in A, the 8 operand bytes removed. Every other
; register but RW4 and RW5 kept.
#include "dbl_entry.inc"
	DBL_TO_SCALAR dtoui, DTOUI, ___dbl_to_u16
