; unsigned int __modu(unsigned long a, unsigned int b): the remainder of a
; 32-bit dividend by a 16-bit divisor with DIVUW, as the in-line expansion
; computes it (its quotient must fit in 16 bits).
; A C function: called with CALL and returning with RET where code is near
; (models S and C), CALLP and RETP where it is far (M and L); its stack
; arguments are read through the frame after LINK, the first at +4 or +6.
; Changes A, RW4 and the flags, as any C function may.

	.PROGRAM	builtin_modu

#IF __FAR_CODE
	.SECTION	CODE_builtin_modu, CODE, ALIGN=1
ARGS	.EQU	6
#ELSE
	.SECTION	CODE, CODE, ALIGN=1
ARGS	.EQU	4
#ENDIF
	.GLOBAL	___modu
___modu:
	LINK	#0
	MOVW	A, @RW3+ARGS+4
	MOVW	RW4, A
	MOVL	A, @RW3+ARGS
	DIVUW	A, RW4
	MOVW	A, RW4
	UNLINK
#IF __FAR_CODE
	RETP
#ELSE
	RET
#ENDIF

	.END
