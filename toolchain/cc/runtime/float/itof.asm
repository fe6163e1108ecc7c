; ITOF: A = the int in A as a single (exact). Every register but A is
; kept.
	.PROGRAM	ITOF
	.GLOBAL	ITOF
	.GLOBAL	___flt_from_long

	.SECTION	CODE_ITOF, CODE, ALIGN=1
ITOF:
	PUSHW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	EXTW
	PUSHW	AH
	PUSHW	A
	CALLP	___flt_from_long
	ADDSP	#4
	POPW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	RETP
	.END
