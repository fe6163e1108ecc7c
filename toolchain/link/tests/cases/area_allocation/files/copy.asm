; A section run from RAM with a read-only copy, and code.
	.SECTION DATA, DATA
	.DATA.B 1, 2, 3, 4
	.SECTION PROG, CODE
	.DATA.B 0, 0
	.END
