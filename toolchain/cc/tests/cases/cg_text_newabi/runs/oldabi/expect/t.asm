	.PROGRAM	t

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_add
_add:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	ADDW	A, @RW3+6
	MOVW	RW0, A
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_one
_one:
	LINK	#0
	PUSHW	(RW0)
	MOVW	RW0, @RW3+4
	MOVW	A, RW0
	POPW	(RW0)
	UNLINK
	RET
	.END
