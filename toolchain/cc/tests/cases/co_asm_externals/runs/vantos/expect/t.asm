	.PROGRAM	t
	.GLOBAL	slp_tsk
	.GLOBAL	_my_tsk
	.END
