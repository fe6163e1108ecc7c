	.PROGRAM main
	.IMPORT _sub
	.SECTION CODE, CODE
start:
	CALL _sub
	RET
	.END start
