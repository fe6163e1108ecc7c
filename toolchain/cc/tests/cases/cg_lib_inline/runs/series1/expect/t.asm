	.PROGRAM	t
	.GLOBAL	_ur
	.GLOBAL	_r
	.GLOBAL	_b
	.GLOBAL	_a
	.GLOBAL	_handler
	.END
