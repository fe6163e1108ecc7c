; UITOF: A = the unsigned int in A as a single (exact). Every register
; but A is kept.
	.PROGRAM	UITOF
	.GLOBAL	UITOF
	.GLOBAL	___flt_from_ulong

	.SECTION	CODE_UITOF, CODE, ALIGN=1
UITOF:
	PUSHW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	ZEXTW
	PUSHW	AH
	PUSHW	A
	CALLP	___flt_from_ulong
	ADDSP	#4
	POPW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	RETP
	.END
