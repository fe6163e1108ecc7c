	.PROGRAM	t
	.GLOBAL	_ur
	.GLOBAL	_r
	.GLOBAL	_b
	.GLOBAL	_a
	.GLOBAL	_handler

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_routines
_routines:
	LINK	#0
	PUSHW	(RW0,RW7)
	AND	CCR, #191
	OR	CCR, #64
	MOV	ILM, #3
	MOV	A, #255
	MOV	ADB, A
	MOVW	RW7, #65512
	MOVL	A, #_handler
	MOVL	ADB:@RW7, A
	NOP
	MOVW	A, _a
	MULW	A, _b
	MOVL	_r, A
	MOVW	A, _a
	MULUW	A, _b
	MOVL	_ur, A
	MOVL	A, _r
	MOVW	RW0, _b
	DIVW	A, RW0
	MOVW	RW0, A
	MOVW	A, RW0
	MOVW	_a, A
	POPW	(RW0,RW7)
	UNLINK
	RET
	.END
