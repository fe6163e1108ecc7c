; FTOUI: AL = the single in A as an unsigned int, toward zero; negative
; values give 0, values beyond the range 65535, NaN 0. Every register but
; A is kept.
	.PROGRAM	FTOUI
	.GLOBAL	FTOUI
	.GLOBAL	___flt_to_unsigned

	.SECTION	CODE_FTOUI, CODE, ALIGN=1
FTOUI:
	PUSHW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	MOVW	RW4, #16
	PUSHW	(RW4)
	PUSHW	AH
	PUSHW	A
	CALLP	___flt_to_unsigned
	ADDSP	#6
	POPW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	RETP
	.END
