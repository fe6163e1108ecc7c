; FCMP: compares the singles A and RL2 and leaves the flags of a signed
; compare for the branch that follows: less N=1, equal Z=1, greater and
; unordered (a NaN) N=Z=V=C=0. A is lost; every other register is kept.
	.PROGRAM	FCMP
	.GLOBAL	FCMP
	.GLOBAL	___flt_cmp

	.SECTION	CODE_FCMP, CODE, ALIGN=1
FCMP:
	PUSHW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
	PUSHW	(RW4,RW5)
	PUSHW	AH
	PUSHW	A
	CALLP	___flt_cmp
	ADDSP	#8
	POPW	(RW0,RW1,RW2,RW3,RW4,RW5,RW6,RW7)
; The core's -1, 0, 1 or 2 (unordered) against 0: nothing after this
; compare touches the flags.
	CMPW	A, #0
	RETP
	.END
