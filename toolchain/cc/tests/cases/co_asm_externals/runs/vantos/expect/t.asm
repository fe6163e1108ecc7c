	.PROGRAM	t
	.GLOBAL	slp_tsk
	.GLOBAL	_my_tsk

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	INTP	slp_tsk
	CALL	_my_tsk
	UNLINK
	RET
	.END
