	.PROGRAM	t
	.GLOBAL	_g

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	MOVW	A, @RW3+4
	PUSHW	A
	CALL	_g
	POPW	AH
	MOVN	A, #1
	ADDW	A
	UNLINK
	RET
	.END
