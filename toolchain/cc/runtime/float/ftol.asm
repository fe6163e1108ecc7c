; FTOL: A = the single in A as a long, toward zero; beyond the range
; -2147483648 or 2147483647, NaN 0. Every register but A is kept.
	.PROGRAM	FTOL
	.GLOBAL	FTOL
	.GLOBAL	___flt_to_signed

	.SECTION	CODE_FTOL, CODE, ALIGN=1
FTOL:
	PUSHW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	MOVW	RW4, #32
	PUSHW	(RW4)
	PUSHW	AH
	PUSHW	A
	CALLP	___flt_to_signed
	ADDSP	#6
	POPW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	RETP
	.END
