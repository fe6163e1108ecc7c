	.PROGRAM near
	.IMPORT	far
	.SECTION CODE, CODE
	CALL	far		; ERROR(bank) 368: Value lies in another bank : far
	.END
