; unsigned int __divu(unsigned long a, unsigned int b): a 32-bit dividend
; divided by a 16-bit divisor with DIVUW, the instruction the in-line
; expansion uses, so that both give the same for every operand (also for
; a quotient that does not fit in 16 bits, which C leaves undefined).
#include "builtin_entry.inc"
	BUILTIN_UNSIGNED builtin_divu, ___divu, UNSIGNED_QUOTIENT
