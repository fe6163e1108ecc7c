; FTOUL: A = the single in A as an unsigned long, toward zero; negative
; values give 0, values beyond the range 4294967295, NaN 0. Every
; register but A is kept.
#include "flt_entry.inc"
	FLT_TO_INT FTOUL, ___flt_to_unsigned, 32
