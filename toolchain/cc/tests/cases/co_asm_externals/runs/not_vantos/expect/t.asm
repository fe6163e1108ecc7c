	.PROGRAM	t
	.GLOBAL	_slp_tsk
	.GLOBAL	_my_tsk
	.END
