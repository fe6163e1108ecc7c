; FTOI: AL = the single in A as an int, toward zero; beyond the range
; -32768 or 32767, NaN 0. Every register but A is kept.
	.PROGRAM	FTOI
	.GLOBAL	FTOI
	.GLOBAL	___flt_to_signed

	.SECTION	CODE_FTOI, CODE, ALIGN=1
FTOI:
	PUSHW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	MOVW	RW4, #16
	PUSHW	(RW4)
	PUSHW	AH
	PUSHW	A
	CALLP	___flt_to_signed
	ADDSP	#6
	POPW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	RETP
	.END
