; FTOL: A = the single in A as a long, toward zero; beyond the range
; -2147483648 or 2147483647, NaN 0. Every register but A is kept.
#include "flt_entry.inc"
	FLT_TO_INT FTOL, ___flt_to_signed, 32
