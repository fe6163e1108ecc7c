	.PROGRAM	t

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_add
_add:
	LINK	#0
	MOVW	A, RW0
	ADDW	A, RW1
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_one
_one:
	LINK	#0
	MOVW	A, RW0
	UNLINK
	RET
	.END
