; ITOF: A = the int in A as a single (exact). Every register but A is
; kept.
#include "flt_entry.inc"
	FLT_FROM_INT ITOF, ___flt_from_long, EXTW
