	.PROGRAM	t

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	MOV	ILM, #3
	LINK	#0
	UNLINK
	RET
;-------begin_of_function
	.GLOBAL	_h
_h:
	MOV	ILM, #3
	MOV	RP, #2
	LINK	#0
	UNLINK
	RETI
;-------begin_of_function
	.GLOBAL	_g
_g:
	MOV	ILM, #3
	LINK	#0
	UNLINK
	RET
	.END
