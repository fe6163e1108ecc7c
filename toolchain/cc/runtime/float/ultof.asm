; ULTOF: A = the unsigned long in A as a single, rounded to nearest
; even. Every register but A is kept.
	.PROGRAM	ULTOF
	.GLOBAL	ULTOF
	.GLOBAL	___flt_from_ulong

	.SECTION	CODE_ULTOF, CODE, ALIGN=1
ULTOF:
	PUSHW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	PUSHW	AH
	PUSHW	A
	CALLP	___flt_from_ulong
	ADDSP	#4
	POPW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	RETP
	.END
