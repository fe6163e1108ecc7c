	.PROGRAM a
	.IMPORT	sub, val
	.SECTION CODE, CODE
start:
	CALL	sub		; ERROR(undefined) 105: Undefined symbol : sub
	MOVW	A, val		; ERROR(undefined) 105: Undefined symbol : val
	RET
	.END start
