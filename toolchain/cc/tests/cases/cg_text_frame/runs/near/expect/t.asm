	.PROGRAM	t

	.SECTION	DCONST, CONST, ALIGN=2

	.ALIGN	2
	.DATA.H	_s+0

	.SECTION	INIT, DATA, ALIGN=2
	.ALIGN	2
	.GLOBAL	_keep_s
_keep_s:
	.RES.H	1
	.GLOBAL	_g

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	ADDSP	#-300
	MOVEA	A, @RW3+-300
	PUSHW	A
	CALL	_g
	POPW	AH
	UNLINK
	RET
;-------begin_of_function
_s:
	LINK	#254
	MOVEA	A, @RW3+-254
	PUSHW	A
	CALL	_g
	POPW	AH
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_e
_e:
	LINK	#0
	UNLINK
	RET
	.END
