	.PROGRAM sub2
	.EXPORT _helper, _helper2
	.SECTION SUB2, CODE
_helper:
_helper2:
	RET
	.END
