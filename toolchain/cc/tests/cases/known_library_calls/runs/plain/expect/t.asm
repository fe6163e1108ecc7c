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
	.GLOBAL	_memcpy
	.GLOBAL	_strcpy
	.GLOBAL	_strlen

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	MOVN	A, #8
	PUSHW	A
	MOVW	A, #_b
	PUSHW	A
	MOVW	A, #_a
	PUSHW	A
	CALL	_memcpy
	ADDSP	#6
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
	UNLINK
	RET
	.END
