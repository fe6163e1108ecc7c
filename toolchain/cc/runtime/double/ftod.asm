; FTOD: float to double.
; In: the operand in A (32 bits).
; Out: the double on top of the stack under the moved return address: after
; RETP the caller pops its 8 bytes. A, RW4 and RW5 are spoilt.
#include "dbl_entry.inc"
	DBL_FROM_A ftod, FTOD, ___dbl_from_float, 32
