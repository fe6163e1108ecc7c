	.PROGRAM	t

	.SECTION	DATA, DATA, ALIGN=2

	.ALIGN	2
	.GLOBAL	_n
_n:
	.RES.B	2
	.GLOBAL	_b
_b:
	.RES.B	8
	.GLOBAL	_a
_a:
	.RES.B	8
	.GLOBAL	_strlen
	.GLOBAL	_strcpy

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	PUSHW	(RW0)
	MOVW	A, RW0
	PUSHW	A
	MOVN	A, #8
	MOVW	RW0, A
	MOVW	A, #_a
	MOVW	A, #_b
	MOVSI	DTB, DTB
	POPW	A
	MOVW	A, #_b
	PUSHW	A
	MOVW	A, #_a
	PUSHW	A
	CALL	_strcpy
	ADDSP	#4
	MOVW	A, #_a
	PUSHW	A
	CALL	_strlen
	POPW	AH
	MOVW	_n, A
	POPW	(RW0)
	UNLINK
	RET
	.END
