; unsigned long __mulu(unsigned int a, unsigned int b): the 32-bit
; product of two 16-bit values. The compiler expands calls in line; this
; body serves a call it does not expand (through a pointer, say).
; A C function: called with CALL and returning with RET where code is near
; (models S and C), CALLP and RETP where it is far (M and L); its stack
; arguments are read through the frame after LINK, the first at +4 or +6.
; Changes A, RW4 and the flags, as any C function may.

	.PROGRAM	builtin_mulu

#IF __FAR_CODE
	.SECTION	CODE_builtin_mulu, CODE, ALIGN=1
ARGS	.EQU	6
#ELSE
	.SECTION	CODE, CODE, ALIGN=1
ARGS	.EQU	4
#ENDIF
	.GLOBAL	___mulu
___mulu:
	LINK	#0
	MOVW	A, @RW3+ARGS+2
	MOVW	A, @RW3+ARGS
	MULUW	A
	UNLINK
#IF __FAR_CODE
	RETP
#ELSE
	RET
#ENDIF

	.END
