; ULTOF: A = the unsigned long in A as a single, rounded to nearest
; even. Every register but A is kept.
#include "flt_entry.inc"
	FLT_FROM_LONG ULTOF, ___flt_from_ulong
