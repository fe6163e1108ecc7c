	.PROGRAM	t
	.GLOBAL	_g

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	ADDSP	#-300
	PUSHW	(RW0)
	MOVEA	RW0, @RW3+-300
	MOVW	A, RW0
	PUSHW	A
	CALL	_g
	POPW	AH
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
_s:
	LINK	#254
	PUSHW	(RW0)
	MOVEA	RW0, @RW3+-254
	MOVW	A, RW0
	PUSHW	A
	CALL	_g
	POPW	AH
	POPW	(RW0)
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_e
_e:
	LINK	#0
	UNLINK
	RET
	.END
