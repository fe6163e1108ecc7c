; unsigned int __divu(unsigned long a, unsigned int b): a 32-bit dividend
; divided by a 16-bit divisor with DIVUW, the instruction the in-line
; expansion uses, so that both give the same for every operand (also for
; a quotient that does not fit in 16 bits, which C leaves undefined).
; A C function: called with CALL and returning with RET where code is near
; (models S and C), CALLP and RETP where it is far (M and L); its stack
; arguments are read through the frame after LINK, the first at +4 or +6.
; Changes A, RW4 and the flags, as any C function may.

	.PROGRAM	builtin_divu

#IF __FAR_CODE
	.SECTION	CODE_builtin_divu, CODE, ALIGN=1
ARGS	.EQU	6
#ELSE
	.SECTION	CODE, CODE, ALIGN=1
ARGS	.EQU	4
#ENDIF
	.GLOBAL	___divu
___divu:
	LINK	#0
	MOVW	A, @RW3+ARGS+4
	MOVW	RW4, A
	MOVL	A, @RW3+ARGS
	DIVUW	A, RW4
	UNLINK
#IF __FAR_CODE
	RETP
#ELSE
	RET
#ENDIF

	.END
