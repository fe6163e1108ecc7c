	.PROGRAM	t
	.GLOBAL	_u
	.GLOBAL	_i
	.GLOBAL	_l

	.SECTION	DATA, DATA, ALIGN=2
	.GLOBAL	_s2
_s2:
	.RES.B	10
	.GLOBAL	_s1
_s1:
	.RES.B	10
	.GLOBAL	_handler

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_levels
_levels:
	LINK	#0
	PUSHW	(RW7)
	MOVW	A, @RW3+4
	MOV	R0, #13
	LSLW	A, R0
	PUSHW	PS
	POPW	A
	ANDW	A, #8191
	ORW	A
	PUSHW	A
	POPW	PS
	MOVL	A, #_handler
	MOV	ADB, #255
	MOVW	RW7, #65512
	MOVL	ADB:@RW7, A
	POPW	(RW7)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_divide
_divide:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVL	A, _l
	MOVW	RW0, _u
	DIVUW	A, RW0
	MOVW	RW0, A
	MOVL	A, _l
	MOVW	RW1, _u
	DIVUW	A, RW1
	MOVW	A, RW0
	ADDW	A, RW1
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_copy
_copy:
	LINK	#0
	PUSHW	(RW0)
	MOVN	A, #10
	MOVW	RW0, A
	MOVW	A, #_s1
	MOVW	A, #_s2
	MOVSI	DTB, DTB
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_give
_give:
	LINK	#0
	PUSHW	(RW0)
	PUSHW	A
	MOVN	A, #10
	MOVW	RW0, A
	MOVW	A, SP
	MOVW	A, @A
	MOVW	A, #_s2
	MOVSI	SPB, DTB
	POPW	A
	POPW	(RW0)
	UNLINK
	RET
	.END
