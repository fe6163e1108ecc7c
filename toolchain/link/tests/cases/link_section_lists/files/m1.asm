	.PROGRAM m1
	.IMPORT	sub, minus
	.SECTION CODE, CODE
start:
	CALL	sub
	MOVW	A, #minus
	RET
	.SECTION ABSA, CODE, LOCATE=0x2000
	.DATA.W 1, 2
	.END start
