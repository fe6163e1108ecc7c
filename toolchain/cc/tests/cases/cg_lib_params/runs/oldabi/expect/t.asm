	.PROGRAM	t
	.GLOBAL	_g
	.GLOBAL	DTOI

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_add
_add:
	LINK	#0
	MOVW	A, @RW3+4
	ADDW	A, @RW3+6
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_wide
_wide:
	LINK	#0
	MOVW	A, @RW3+8
	EXTW
	ADDL	A, @RW3+4
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_mixed
_mixed:
	LINK	#0
	PUSHW	(RW0)
	MOVW	A, @RW3+4
	ADDW	A, @RW3+10
	MOVW	RW0, A
	MOVL	A, @RW3+6
	ADDW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_dbl
_dbl:
	LINK	#0
	MOVL	A, @RW3+8
	PUSHW	AH
	PUSHW	A
	MOVL	A, @RW3+4
	PUSHW	AH
	PUSHW	A
	CALLP	DTOI
	ADDW	A, @RW3+12
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_agg
_agg:
	LINK	#2
	MOVW	A, @RW3+4
	ADDW	A, @RW3+6
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_vary
_vary:
	LINK	#0
	MOVW	A, @RW3+4
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_call
_call:
	LINK	#0
	PUSHW	(RW0)
	MOVW	A, @RW3+4
	PUSHW	A
	CALL	_g
	POPW	AH
	MOVW	RW0, A
	MOVN	A, #3
	MULUW	A, RW0
	MOVN	A, #2
	ADDW	A
	POPW	(RW0)
	UNLINK
	RET
	.END
