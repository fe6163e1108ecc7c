; FTEST: compares the single A with zero, flags as FCMP leaves them.
; A is lost; every other register is kept.
	.PROGRAM	FTEST
	.GLOBAL	FTEST
	.GLOBAL	___flt_cmp

	.SECTION	CODE_FTEST, CODE, ALIGN=1
FTEST:
	PUSHW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	MOVW	RW4, #0
	MOVW	RW5, #0
	PUSHW	(RW4,RW5)
	PUSHW	AH
	PUSHW	A
	CALLP	___flt_cmp
	ADDSP	#8
	POPW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	CMPW	A, #0
	RETP
	.END
