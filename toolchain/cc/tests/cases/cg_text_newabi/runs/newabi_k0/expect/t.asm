	.PROGRAM	t

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_add
_add:
	PUSHW	(RW0,RW1)
	LINK	#0
	MOVW	A, @RW3+2
	ADDW	A, @RW3+4
	UNLINK
	ADDSP	#4
	RET
;-------begin_of_function
	.GLOBAL	_one
_one:
	PUSHW	(RW0)
	LINK	#0
	MOVW	A, @RW3+2
	UNLINK
	ADDSP	#2
	RET
	.END
