	.PROGRAM sub1
	.IMPORT _helper
	.EXPORT _sub
	.SECTION SUB1, CODE
_sub:
	CALL _helper
	RET
	.END
