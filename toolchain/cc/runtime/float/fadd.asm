; FADD: A = A + RL2 (singles). A difference comes here with the
; second operand's sign already flipped. Every register but A is kept.
#include "flt_entry.inc"
	FLT_BINARY FADD, ___flt_add
