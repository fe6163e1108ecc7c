; LTOF: A = the long in A as a single, rounded to nearest even. Every
; register but A is kept.
#include "flt_entry.inc"
	FLT_FROM_LONG LTOF, ___flt_from_long
