	.PROGRAM a
	.IMPORT	sub, val
	.SECTION CODE, CODE
start:
	CALL	sub
	MOVW	A, val
	RET
	.END start
