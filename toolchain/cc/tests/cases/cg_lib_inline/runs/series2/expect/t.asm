	.PROGRAM	t
	.GLOBAL	_ur
	.GLOBAL	_r
	.GLOBAL	_b
	.GLOBAL	_a
	.GLOBAL	_handler
	.GLOBAL	___mul
	.GLOBAL	___div
	.END
