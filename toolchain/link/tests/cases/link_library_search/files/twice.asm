	.PROGRAM twice
	.IMPORT _helper, _helper2
	.SECTION CODE, CODE
start:
	CALL _helper
	CALL _helper2
	RET
	.END start
