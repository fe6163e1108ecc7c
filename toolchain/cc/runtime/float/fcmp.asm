; FCMP: compares the singles A and RL2 and leaves the flags of a signed
; compare for the branch that follows: less N=1, equal Z=1, greater and
; unordered (a NaN) N=Z=V=C=0. A is lost; every other register is kept.
#include "flt_entry.inc"
	FLT_COMPARE FCMP, ___flt_cmp, 2
