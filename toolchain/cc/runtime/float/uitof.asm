; UITOF: A = the unsigned int in A as a single (exact). Every register
; but A is kept.
#include "flt_entry.inc"
	FLT_FROM_INT UITOF, ___flt_from_ulong, ZEXTW
