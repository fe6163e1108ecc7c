; unsigned int __modu(unsigned long a, unsigned int b): the remainder of a
; 32-bit dividend by a 16-bit divisor with DIVUW, as the in-line expansion
; computes it (its quotient must fit in 16 bits).
#include "builtin_entry.inc"
	BUILTIN_UNSIGNED builtin_modu, ___modu, UNSIGNED_REMAINDER
