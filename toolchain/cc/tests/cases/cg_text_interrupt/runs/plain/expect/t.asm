	.PROGRAM	t

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_h
_h:
	LINK	#0
	UNLINK
	RETI
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_h2
_h2:
	LINK	#4
	MOVN	A, #0
	MOV	@RW3+-4, A
	UNLINK
	RETI
	.END
