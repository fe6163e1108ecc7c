; DTOF: double to float, rounded to nearest even.
; In: the double pushed before the call, at SP+4 after the CALLP.
; Out: the float in A, the 8 operand bytes removed. Every other
; register but RW4 and RW5 kept.
#include "dbl_entry.inc"
	DBL_TO_SCALAR dtof, DTOF, ___dbl_to_float
