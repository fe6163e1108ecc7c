; FTOI: AL = the single in A as an int, toward zero; beyond the range
; -32768 or 32767, NaN 0. Every register but A is kept.
#include "flt_entry.inc"
	FLT_TO_INT FTOI, ___flt_to_signed, 16
