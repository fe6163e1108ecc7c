; FCMPL: compares two doubles.
; In: the first operand pushed first, the second after it: after the
; CALLP the second lies at SP+4 and the first at SP+12.
; Out: the 16 operand bytes removed; the flags of a signed compare
; of the core's answer with 0: less N=1 V=0 Z=0, equal Z=1 N=0 V=0,
; greater and unordered N=0 V=0 Z=0. A, RW4 and RW5 spoilt, the rest kept.
#include "dbl_entry.inc"
	DBL_COMPARE fcmpl, FCMPL, ___dbl_cmp, 2
