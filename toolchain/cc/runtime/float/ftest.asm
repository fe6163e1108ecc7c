; FTEST: compares the single A with zero, flags as FCMP leaves them.
; A is lost; every other register is kept.
#include "flt_entry.inc"
	FLT_COMPARE FTEST, ___flt_cmp, 1
