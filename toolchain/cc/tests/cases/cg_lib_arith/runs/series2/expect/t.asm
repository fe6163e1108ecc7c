	.PROGRAM	t
	.GLOBAL	_e
	.GLOBAL	_d
	.GLOBAL	_g
	.GLOBAL	_f
	.GLOBAL	_j
	.GLOBAL	_i
	.GLOBAL	_b
	.GLOBAL	_a
	.GLOBAL	DIVW
	.GLOBAL	MODW
	.GLOBAL	DIVL
	.GLOBAL	FADD
	.GLOBAL	FADDL
	.GLOBAL	FCMP
	.GLOBAL	FTEST

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_ldiv
_ldiv:
	LINK	#0
	MOVL	A, _b
	MOVL	RL2, A
	MOVL	A, _a
	CALLP	DIVL
	MOVL	_a, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_idiv
_idiv:
	LINK	#0
	MOVW	A, _i
	MOVW	A, _j
	CALLP	DIVW
	MOVW	_i, A
	MOVW	A, _i
	MOVW	A, _j
	CALLP	MODW
	MOVW	_j, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_fsub
_fsub:
	LINK	#0
	PUSHW	(RW0,RW1)
	MOVL	A, _g
	MOVL	RL0, A
	MOVW	A, #32768
	XORW	RW1, A
	MOVL	A, RL0
	MOVL	RL2, A
	MOVL	A, _f
	CALLP	FADD
	MOVL	_f, A
	POPW	(RW0,RW1)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_dsub
_dsub:
	LINK	#0
	MOVL	A, _d+4
	PUSHW	AH
	PUSHW	A
	MOVL	A, _d
	PUSHW	AH
	PUSHW	A
	MOVL	A, _e+4
	SWAPW
	XORW	A, #32768
	PUSHW	A
	PUSHW	AH
	MOVL	A, _e
	PUSHW	AH
	PUSHW	A
	CALLP	FADDL
	POPW	A
	POPW	AH
	MOVL	_d, A
	POPW	A
	POPW	AH
	MOVL	_d+4, A
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_ftest
_ftest:
	LINK	#0
	MOVL	A, _f
	CALLP	FTEST
	BNE	L_11
	MOVN	A, #1
	MOVW	_i, A
L_11:
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_fcmp
_fcmp:
	LINK	#0
	MOVL	A, _g
	MOVL	RL2, A
	MOVL	A, _f
	CALLP	FCMP
	BGE	L_15
	MOVN	A, #2
	MOVW	_i, A
L_15:
	UNLINK
	RET
	.END
