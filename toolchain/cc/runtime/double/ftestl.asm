; FTESTL: compares a double with zero.
; In: the operand pushed before the call, at SP+4 after the CALLP.
; Out: the 8 operand bytes removed; the flags of a signed compare
; of the core's answer with 0: less N=1 V=0 Z=0, equal Z=1 N=0 V=0,
; greater and unordered N=0 V=0 Z=0. A, RW4 and RW5 spoilt, the rest kept.
#include "dbl_entry.inc"
	DBL_COMPARE ftestl, FTESTL, ___dbl_test, 1
