; FTOUI: AL = the single in A as an unsigned int, toward zero; negative
; values give 0, values beyond the range 65535, NaN 0. Every register but
; A is kept.
#include "flt_entry.inc"
	FLT_TO_INT FTOUI, ___flt_to_unsigned, 16
