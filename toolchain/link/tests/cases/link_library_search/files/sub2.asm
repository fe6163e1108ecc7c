	.PROGRAM sub2
	.EXPORT _helper
	.SECTION SUB2, CODE
_helper:
	RET
	.END
