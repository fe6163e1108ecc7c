; FADD: A = A + RL2 (singles). A difference comes here with the
; second operand's sign already flipped. Every register but A is kept.
	.PROGRAM	FADD
	.GLOBAL	FADD
	.GLOBAL	___flt_add

	.SECTION	CODE_FADD, CODE, ALIGN=1
FADD:
	PUSHW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	PUSHW	(RW4,RW5)
	PUSHW	AH
	PUSHW	A
	CALLP	___flt_add
	ADDSP	#8
	POPW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	RETP
	.END
