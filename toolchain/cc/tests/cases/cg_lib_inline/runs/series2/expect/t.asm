	.PROGRAM	t
	.GLOBAL	_ur
	.GLOBAL	_r
	.GLOBAL	_b
	.GLOBAL	_a
	.GLOBAL	_handler
	.GLOBAL	___mul
	.GLOBAL	___div

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_routines
_routines:
	LINK	#0
	PUSHW	(RW7)
	AND	CCR, #191
	OR	CCR, #64
	MOV	ILM, #3
	MOV	A, #255
	MOV	ADB, A
	MOVW	RW7, #65512
	MOVL	A, #_handler
	MOVL	ADB:@RW7, A
	NOP
	MOVW	A, _b
	PUSHW	A
	MOVW	A, _a
	PUSHW	A
	CALL	___mul
	ADDSP	#4
	MOVL	_r, A
	MOVW	A, _a
	MULUW	A, _b
	MOVL	_ur, A
	MOVW	A, _b
	PUSHW	A
	MOVL	A, _r
	PUSHW	AH
	PUSHW	A
	CALL	___div
	ADDSP	#6
	MOVW	_a, A
	POPW	(RW7)
	UNLINK
	RET
	.END
