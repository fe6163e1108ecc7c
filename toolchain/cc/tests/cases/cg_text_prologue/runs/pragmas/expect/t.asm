	.PROGRAM	t

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_h
_h:
	MOV	ILM, #5
	MOV	RP, #2
	LINK	#0
	UNLINK
	RETI
;-------begin_of_function
	.GLOBAL	_g
_g:
	LINK	#0
	UNLINK
	RET
	.END
