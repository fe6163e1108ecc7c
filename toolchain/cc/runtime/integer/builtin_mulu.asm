; unsigned long __mulu(unsigned int a, unsigned int b): the 32-bit
; product of two 16-bit values. The compiler expands calls in line; this
; body serves a call it does not expand (through a pointer, say).
#include "builtin_entry.inc"
	BUILTIN_UNSIGNED builtin_mulu, ___mulu, UNSIGNED_PRODUCT
