	.PROGRAM	t
	.GLOBAL	_slp_tsk
	.GLOBAL	_my_tsk

	.SECTION	CODE, CODE, ALIGN=1
;-------begin_of_function
	.GLOBAL	_f
_f:
	LINK	#0
	CALL	_slp_tsk
	CALL	_my_tsk
	UNLINK
	RET
	.END
