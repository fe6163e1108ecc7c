; LTOF: A = the long in A as a single, rounded to nearest even. Every
; register but A is kept.
	.PROGRAM	LTOF
	.GLOBAL	LTOF
	.GLOBAL	___flt_from_long

	.SECTION	CODE_LTOF, CODE, ALIGN=1
LTOF:
	PUSHW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	PUSHW	AH
	PUSHW	A
	CALLP	___flt_from_long
	ADDSP	#4
	POPW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	RETP
	.END
