	.PROGRAM near
	.IMPORT	_ROM_FAR, _RAM_FAR
	.SECTION CODE, CODE
	CALL	_RAM_FAR
	CALL	_ROM_FAR	; ERROR(bank) 368: Value lies in another bank : FAR
	.END
